/*
 * Gives physics tests ready-made objects whose contact hooks leave a readable trace. Each builder
 * goes through Object(), which attaches a ContactLog pointing at the fixture's event list, so the
 * hooks of all built objects land in one list in the order they ran. Tests build bodies, run
 * frames, and then compare that list or look at a single object's log through LogOf().
 */
#pragma once

#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace zorbel::enginetest {

/// Writes "<object>.<Hook>(<other object>)" for every contact hook, and keeps the last Collision it saw.
class ContactLog : public Component {
public:
    // The list is borrowed, not owned, and must outlive the component, because each hook writes
    // through this pointer.
    explicit ContactLog(Events* events) : m_events(events) {}

    void OnCollisionEnter(const Collision& c) override { Note("CollisionEnter", c); }
    void OnCollisionStay(const Collision& c) override { Note("CollisionStay", c); }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c); }
    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }

    // Set by the collision hooks alone, Exit included; trigger hooks bring only a Collider and
    // leave it as it was.
    Collision last;
    // Counts collision and trigger Stay calls together.
    int stays = 0;

private:
    // Reads the other object's name during the hook, so that object must still be alive when the
    // hook is called.
    void Note(const char* hook, const Collision& c) {
        last = c;
        if (std::string(hook) == "CollisionStay") ++stays;
        m_events->push_back(name() + "." + hook + "(" + c.gameObject->name() + ")");
    }
    void Note(const char* hook, Collider& other) {
        if (std::string(hook) == "TriggerStay") ++stays;
        m_events->push_back(name() + "." + hook + "(" + other.gameObject()->name() + ")");
    }
    Events* m_events;
};

/// An engine per test plus builders for the usual bodies: a ground slab, boxes and spheres.
class PhysicsFixture : public EngineTest {
protected:
    /// A static slab 20 x 1 x 20 whose top is at y = 0.
    BoxCollider* Ground(const std::string& name = "Ground") {
        // The centre sits half the height below zero, which puts the top at -0.5 + 0.5 = 0.
        GameObject* go = Object(name, {0.0f, -0.5f, 0.0f});
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize({20.0f, 1.0f, 20.0f});
        return box;
    }

    /// An object with a contact log and, when `body`, a Rigidbody (kinematic when asked).
    GameObject* Object(const std::string& name, const Vector3& position) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        // The log goes on first, before the callers add a collider or a Rigidbody, neither of
        // which is added here.
        go->AddComponent<ContactLog>(&m_events);
        return go;
    }

    // The position is the centre: a box of size 1 at y = 0.6 starts with its underside 0.1 above
    // the Ground() slab.
    Rigidbody* DynamicBox(const std::string& name, const Vector3& position, float size = 1.0f) {
        GameObject* go = Object(name, position);
        go->AddComponent<BoxCollider>()->SetSize({size, size, size});
        return go->AddComponent<Rigidbody>();
    }

    Rigidbody* KinematicSphere(const std::string& name, const Vector3& position, float radius = 0.5f) {
        GameObject* go = Object(name, position);
        go->AddComponent<SphereCollider>()->SetRadius(radius);
        auto* body = go->AddComponent<Rigidbody>();
        // A kinematic body stays where its transform is put, so tests move it by hand and get
        // contacts at exact places.
        body->SetIsKinematic(true);
        return body;
    }

    ContactLog* LogOf(GameObject* go) { return go->GetComponent<ContactLog>(); }
    // Lets a test pass the Rigidbody or collider a builder returned, without fetching its object
    // first.
    ContactLog* LogOf(Component* c) { return LogOf(c->gameObject()); }
};

} // namespace zorbel::enginetest
