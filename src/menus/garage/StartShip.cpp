/*
 * Eases the object's position, rotation and scale towards one path point after another, restarting
 * at the first whenever it is enabled.
 */
#include "menus/garage/StartShip.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace zorbel {

void StartShip::OnEnable() {
    m_index = 0.0f;
}

void StartShip::Update() {
    if (path.size() < 2) return;
    const float dt = Time::deltaTime();
    const float last = static_cast<float>(path.size() - 1);
    m_index = std::min(m_index + speed * dt, last);
    const Transform* target = path[static_cast<std::size_t>(m_index)].Get();
    if (!target) return;
    Transform* self = transform();
    // Covers this share of the remaining way, 0.06 for a 0.02 second frame; the cap prevents
    // overshooting on long frames.
    const float t = std::min(3.0f * dt, 1.0f);
    self->SetPosition(Vector3::Lerp(self->position(), target->position(), t));
    self->SetRotation(Quaternion::Slerp(self->rotation(), target->rotation(), t));
    self->SetLocalScale(Vector3::Lerp(self->localScale(), target->localScale(), t));
}

} // namespace zorbel
