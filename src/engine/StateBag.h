#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace zorbel {

/// A set of state objects, one per type, each made on first use and freed with the bag in the reverse order
/// of first use. The engine's context keeps one for the whole run, each scene one for its own lifetime.
class StateBag {
public:
    StateBag() = default;
    ~StateBag() { Clear(); }
    StateBag(const StateBag&) = delete;
    StateBag& operator=(const StateBag&) = delete;

    /// The state of type T, default-made on first use.
    template <typename T>
    T& Get() {
        const std::size_t slot = SlotOf<T>();
        if (slot < m_raw.size() && m_raw[slot]) return *static_cast<T*>(m_raw[slot]);
        return Make<T>(slot);
    }
    /// The state of type T if it has been made, else null.
    template <typename T>
    T* Find() const {
        const std::size_t slot = SlotOf<T>();
        return slot < m_raw.size() ? static_cast<T*>(m_raw[slot]) : nullptr;
    }
    /// A weak handle on the state of type T (made if need be): for registrations that may outlive the bag and
    /// must then do nothing.
    template <typename T>
    std::weak_ptr<T> Watch() {
        Get<T>();
        return std::static_pointer_cast<T>(m_owned[SlotOf<T>()]);
    }
    /// Frees everything, last made first; state made while another goes is freed in turn.
    void Clear();

private:
    static std::size_t NextSlot();
    template <typename T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }
    template <typename T>
    T& Make(std::size_t slot) {
        // T's constructor may itself ask for other state: only this slot's entries are touched afterwards.
        std::shared_ptr<T> made = std::make_shared<T>();
        T& ref = *made;
        if (slot >= m_raw.size()) {
            m_raw.resize(slot + 1, nullptr);
            m_owned.resize(slot + 1);
        }
        m_raw[slot] = made.get();
        m_owned[slot] = std::move(made);
        m_order.push_back(slot);
        return ref;
    }

    std::vector<void*> m_raw;                   // by slot, for the lookup
    std::vector<std::shared_ptr<void>> m_owned; // by slot, owning
    std::vector<std::size_t> m_order;           // slots in the order they were made
};

} // namespace zorbel
