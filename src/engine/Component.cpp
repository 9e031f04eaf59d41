/*
 * Connects a component to its game object and to the current engine. Switching it on or off and
 * running routines are passed to the engine, while kept subscriptions are ended here. Without an
 * object it has no transform, an empty name and counts as inactive.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace zorbel {

// The object, subscriptions, cloner, hooks and life-cycle flags are not copied; they start at
// their defaults.
Component::Component(const Component& other) : Object(other), m_enabled(other.m_enabled) {}

Component::~Component() {
    EndSubscriptions();
}

void Component::EndSubscriptions() {
    // An ending subscription may run code that keeps another: take them one at a time.
    while (!m_subscriptions.empty()) {
        Subscription last = std::move(m_subscriptions.back());
        m_subscriptions.pop_back();
        last.Reset();
    }
}

Transform* Component::transform() const {
    return m_gameObject ? m_gameObject->transform() : nullptr;
}

const std::string& Component::name() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    return m_gameObject ? m_gameObject->name() : none;
}

bool Component::isActiveAndEnabled() const {
    return m_enabled && m_gameObject && m_gameObject->activeInHierarchy() && !IsDestroying();
}

void Component::SetEnabled(bool enabled) {
    if (!CanDisable() || m_enabled == enabled) return;
    // Stored before the engine is told, so a nested call with the same value returns at once.
    m_enabled = enabled;
    // A template only stores the flag, which its copies then take over.
    if (!m_gameObject || m_gameObject->isTemplate()) return;
    Engine& engine = Engine::Current();
    if (enabled) {
        // A component still waiting to wake with its scene gets its OnEnable then.
        if (m_awoken && m_gameObject->activeInHierarchy()) engine.ComponentActivated(this);
    } else {
        engine.ComponentDeactivated(this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Engine::Current().StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (handle) Engine::Current().StopRoutine(handle.id);
    // Cleared so the caller isn't left holding the id of a stopped routine.
    handle = {};
}

void Component::StopAllRoutines() {
    Engine::Current().StopRoutinesOf(this);
}

} // namespace zorbel
