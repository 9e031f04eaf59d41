#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace zorbel {

/// A part of the rider reached through an interface: the first component on the rider's object or below it
/// that implements I. It reads as null once that component is gone, so a torn-down part is never called.
template <typename I>
class RiderPart {
public:
    /// Looks the part up again on `rider` (null: forgets it).
    void Find(const GameObject* rider) {
        m_owner = nullptr;
        m_part = nullptr;
        if (!rider) return;
        for (Component* c : rider->GetComponentsInChildren<Component>()) {
            if (auto* found = dynamic_cast<I*>(c)) {
                m_owner = c;
                m_part = found;
                return;
            }
        }
    }
    I* Get() const { return m_owner.Get() ? m_part : nullptr; }

private:
    Ref<Component> m_owner;
    I* m_part = nullptr;
};

} // namespace zorbel
