#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "rider/Player.h"

namespace zorbel {

/// One component of the race's rider, found again whenever the rider changes (a restart, a new race) and
/// null while there is none. Cheap to ask every frame.
template <typename T>
class RiderLink {
public:
    T* Get() {
        Player* rider = Player::instance;
        if (!rider) return nullptr;
        if (m_rider.Get() != rider) {
            m_rider = rider;
            m_part = rider->GetComponent<T>();
        }
        return m_part.Get();
    }

private:
    Ref<Player> m_rider;
    Ref<T> m_part;
};

} // namespace zorbel
