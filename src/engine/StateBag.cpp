#include "engine/StateBag.h"

#include <atomic>

namespace zorbel {

void StateBag::SetSlot(std::size_t slot, void* value) {
    if (slot < INLINE_SLOTS) {
        m_inline[slot] = value;
        return;
    }
    slot -= INLINE_SLOTS;
    if (slot >= m_spill.size()) m_spill.resize(slot + 1, nullptr);
    m_spill[slot] = value;
}

void StateBag::Clear() {
    while (!m_order.empty()) {
        const std::size_t slot = m_order.back();
        m_order.pop_back();
        std::shared_ptr<void> going = std::move(m_owned[slot]);
        SetSlot(slot, nullptr);
        going.reset();
    }
}

std::size_t StateBag::NextSlot() {
    // Numbers the kinds of state, once per type for the whole program; it holds no state of any run.
    static std::atomic<std::size_t> next{0};
    return next++;
}

} // namespace zorbel
