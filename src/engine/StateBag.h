#pragma once

#include <array>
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
        if (void* found = Slot(SLOT<T>)) return *static_cast<T*>(found);
        return Make<T>(SLOT<T>);
    }
    /// The state of type T if it has been made, else null.
    template <typename T>
    T* Find() const {
        return static_cast<T*>(Slot(SLOT<T>));
    }
    /// A weak handle on the state of type T (made if need be): for registrations that may outlive the bag and
    /// must then do nothing.
    template <typename T>
    std::weak_ptr<T> Watch() {
        Get<T>();
        return std::static_pointer_cast<T>(m_owned[SLOT<T>]);
    }
    /// Frees everything, last made first; state made while another goes is freed in turn.
    void Clear();

private:
    // The first kinds of state sit in a fixed table, so the lookup of game state on the hot paths (the
    // status, the managers' instances) is one load; the rest spill into a list.
    static constexpr std::size_t INLINE_SLOTS = 256;

    static std::size_t NextSlot();
    // Each type's slot, numbered as the program starts: a lookup is a plain load, with no guard.
    template <typename T>
    static inline const std::size_t SLOT = NextSlot();

    void* Slot(std::size_t slot) const {
        if (slot < INLINE_SLOTS) return m_inline[slot];
        slot -= INLINE_SLOTS;
        return slot < m_spill.size() ? m_spill[slot] : nullptr;
    }
    void SetSlot(std::size_t slot, void* value);

    template <typename T>
    [[gnu::noinline]] T& Make(std::size_t slot) {
        // T's constructor may itself ask for other state: only this slot's entries are touched afterwards.
        std::shared_ptr<T> made = std::make_shared<T>();
        T& ref = *made;
        if (slot >= m_owned.size()) m_owned.resize(slot + 1);
        SetSlot(slot, made.get());
        m_owned[slot] = std::move(made);
        m_order.push_back(slot);
        return ref;
    }

    std::array<void*, INLINE_SLOTS> m_inline{}; // by slot, for the lookup
    std::vector<void*> m_spill;                 // slots past the table
    std::vector<std::shared_ptr<void>> m_owned; // by slot, owning
    std::vector<std::size_t> m_order;           // slots in the order they were made
};

} // namespace zorbel
