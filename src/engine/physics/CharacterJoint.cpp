/*
 * Passes a joint's enabling and disabling on to the physics backend, and reads from m_proxy
 * whether a constraint exists.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/Engine.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace zorbel {

// m_proxy is left out, so the copy starts with null and does not share the original's constraint.
CharacterJoint::CharacterJoint(const CharacterJoint& other)
    : Component(other), connectedBody(other.connectedBody), anchor(other.anchor), axis(other.axis),
      swingLimit(other.swingLimit), twistLimit(other.twistLimit) {}

CharacterJoint::~CharacterJoint() = default;

bool CharacterJoint::isActive() const {
    return m_proxy && m_proxy->constraint;
}

void CharacterJoint::OnEnable() {
    Engine::Current().GetSystem<PhysicsWorld>().backend().AddJoint(*this);
}

void CharacterJoint::OnDisable() {
    // Disabling may come when no engine or physics world exists; there is then nothing to leave.
    if (Engine* engine = Engine::TryCurrent())
        if (PhysicsWorld* world = engine->FindSystem<PhysicsWorld>()) world->backend().RemoveJoint(*this);
}

} // namespace zorbel
