#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace zorbel {

class GameObject;
class Transform;
class Collider;
struct Collision;

/// Game code is written as components on game objects; the engine calls their hooks.
///
/// Order: `Awake` of every object made by one scene load or instantiate runs before any `Start`; `Start` runs
/// once, before the first `Update` (or `FixedUpdate`) of an enabled component; each frame runs the fixed
/// steps
/// (`FixedUpdate`, physics, contacts), then `Update`, routines, `LateUpdate`, and the end-of-frame work.
/// Within a phase components run in creation order, depth-first from the root. Hooks run only while the
/// component is enabled and its object is active in the hierarchy (`Awake` needs only the active object).
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return m_gameObject; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    /// Starts a routine owned by this component: it runs at once up to its first wait. It ends without
    /// running the rest when this object turns inactive or is destroyed. Refused (logged) when inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    /// Keeps a subscription (a bus handler, an event handler) for as long as this component lives: it ends
    /// right after OnDestroy, so a destroyed component is never called back.
    void Keep(Subscription subscription) {
        if (subscription) m_subscriptions.push_back(std::move(subscription));
    }

    // Life cycle.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Contacts, dispatched after each fixed step.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    /// Particles with collision hit a collider: the object hit hears it with the emitter's object, the
    /// emitter's object with the object hit. Once per system and object each frame, after the particle step.
    virtual void OnParticleCollision(GameObject& /*other*/) {}
    // Visibility by any camera.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    // The application's window or process.
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationPause(bool) {}

protected:
    Component() = default;
    /// Copies the tunables of a component, for instantiating templates; the copy belongs to no object yet.
    Component(const Component& other);

    /// Components that can be switched off (everything but the transform).
    virtual bool CanDisable() const { return true; }

private:
    friend class GameObject;
    friend class Engine;

    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    // Which hooks a component's type overrides: the frame skips the per-frame ones nobody has, and culling
    // may set aside a renderer with nothing to draw when nothing on its object watches its visibility.
    enum Hook : std::uint8_t {
        HOOK_UPDATE = 1,
        HOOK_LATE_UPDATE = 2,
        HOOK_FIXED_UPDATE = 4,
        HOOK_FRAME = HOOK_UPDATE | HOOK_LATE_UPDATE | HOOK_FIXED_UPDATE,
        HOOK_VISIBILITY = 8,
    };

    /// Ends the kept subscriptions, newest first.
    void EndSubscriptions();

    GameObject* m_gameObject = nullptr;
    std::vector<Subscription> m_subscriptions;
    Cloner m_cloner = nullptr;
    std::uint8_t m_hooks = 0;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_onEnableCalled = false; // OnEnable ran and OnDisable has not yet
    bool m_startQueued = false;
};

} // namespace zorbel
