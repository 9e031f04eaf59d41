// BulletWorld's step: moved transforms in, the simulation, simulated poses out, then the touching pairs
// collected from Bullet's manifolds, compared with the last step's, and dispatched to the components as
// Enter, Stay and Exit. In steady state a step allocates nothing: the pair tables, the points and every
// dispatch's buffers are kept and reused.

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/HookGuard.h"
#include "engine/Transform.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsWorld.h"

namespace zorbel {

// ---------------------------------------------------------------- transforms in

void BulletWorld::SyncIn() {
    for (auto& p : m_colliders)
        if (p->trigger != p->collider->isTrigger) {
            m_dirty = true; // placed again as the other kind
            break;
        }
    Resolve();
    for (auto& bp : m_bodies) {
        BodyProxy& b = *bp;
        const Transform& t = *b.rigidbody->transform();
        if (b.rigidbody->m_isKinematic) {
            // Bullet reads the motion state at the step and derives the body's velocity from the move.
            btTransform pose = PoseOf(t);
            if (b.hasMovePosition) pose.setOrigin(ToBt(b.movePosition));
            if (b.hasMoveRotation) pose.setRotation(ToBt(b.moveRotation));
            b.motion.setWorldTransform(pose);
            // Queries see it there at once; the step still measures the move from the last pose.
            b.body->setWorldTransform(pose);
            continue;
        }
        Vector3 position = t.position();
        Quaternion rotation = t.rotation();
        if (position != b.syncedPosition || rotation != b.syncedRotation) {
            // The game placed the body itself (a respawn): jump there.
            btTransform pose = PoseOf(t);
            b.body->setWorldTransform(pose);
            b.body->setInterpolationWorldTransform(pose);
            b.motion.setWorldTransform(pose);
            b.body->activate(true);
            b.syncedPosition = position;
            b.syncedRotation = rotation;
        }
    }
    for (auto& p : m_colliders) {
        if (!p->object) continue;
        const Transform& t = *p->collider->transform();
        const std::uint64_t stamp = t.changeStamp();
        if (stamp == p->placedStamp) continue;
        p->object->setWorldTransform(PoseOf(t) * p->offset);
        m_world->updateSingleAabb(p->object.get());
        if (!p->riding) PlaceOnRayTree(*p);
        p->placedStamp = stamp;
    }
}

void ZorbelDynamicsWorld::updateAabbs() {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* object = m_collisionObjects[i];
        if (object->getInternalType() != btCollisionObject::CO_RIGID_BODY) continue;
        if (m_forceUpdateAllAabbs || object->isActive()) updateSingleAabb(object);
    }
}

// ---------------------------------------------------------------- the step

void BulletWorld::Step(float dt) {
    SyncIn();
    m_world->stepSimulation(dt, 0, dt);

    for (auto& bp : m_bodies) {
        BodyProxy& b = *bp;
        Transform& t = *b.rigidbody->transform();
        if (b.rigidbody->m_isKinematic) {
            if (!b.hasMovePosition && !b.hasMoveRotation) continue;
            if (b.hasMovePosition) t.SetPosition(b.movePosition);
            if (b.hasMoveRotation) t.SetRotation(b.moveRotation);
            b.hasMovePosition = b.hasMoveRotation = false;
        } else {
            if (!b.body->isActive()) continue;
            const btTransform& pose = b.body->getWorldTransform();
            t.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        }
        b.syncedPosition = t.position();
        b.syncedRotation = t.rotation();
    }

    CollectContacts(m_next);
    // The events are copied out before any hook runs: a hook may destroy a collider (which drops its pairs
    // from the table) or step the world again (which refills both tables), and a nested dispatch works from a
    // frame of its own.
    if (m_frames.size() <= m_dispatchDepth) m_frames.push_back(std::make_unique<DispatchFrame>());
    DispatchFrame& frame = *m_frames[m_dispatchDepth];
    QueueEvents(m_pairs, m_next, frame);
    std::swap(m_pairs, m_next);
    m_next.Clear(); // the last step's pairs, done with; the table keeps its room for the next step

    struct Depth {
        std::size_t& depth;
        explicit Depth(std::size_t& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    } depth(m_dispatchDepth);
    // Hooks may enable, disable or destroy anything: each event holds refs and checks them before use.
    for (const PairEvent& event : frame.events)
        Dispatch(frame, event);
    // Let go of the refs, keep the room.
    frame.events.clear();
    frame.listeners.clear();
}

// ---------------------------------------------------------------- contacts

namespace {
Vector3 VelocityBehind(const btCollisionObject* object) {
    const BodyProxy* body = BodyBehind(object);
    return body ? FromBt(body->body->getLinearVelocity()) : Vector3::zero;
}
} // namespace

void BulletWorld::CollectContacts(PairTable& into) {
    // Every touching point first, then sorted by pair (keeping the order found within a pair) and grouped.
    m_touches.clear();
    const int count = m_dispatcher->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* manifold = m_dispatcher->getManifoldByIndexInternal(i);
        const int points = manifold->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* objA = manifold->getBody0();
        const btCollisionObject* objB = manifold->getBody1();
        if (!ShouldCollide(objA, objB)) continue;
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& pt = manifold->getContactPoint(j);
            if (pt.getDistance() > PhysicsWorld::CONTACT_TOLERANCE) continue;
            Collider* ca = ColliderOf(objA, pt.m_index0);
            Collider* cb = ColliderOf(objB, pt.m_index1);
            if (!ca || !cb || ca == cb) continue;
            TouchPoint& touch = m_touches.emplace_back();
            touch.key = IdPair(*ca, *cb);
            touch.order = static_cast<std::uint32_t>(m_touches.size() - 1);
            touch.swap = ca->GetInstanceID() > cb->GetInstanceID();
            touch.a = touch.swap ? cb : ca;
            touch.b = touch.swap ? ca : cb;
            touch.objA = objA;
            touch.objB = objB;
            touch.contact.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            Vector3 normal = FromBt(pt.m_normalWorldOnB); // from objB toward objA
            touch.contact.normal = touch.swap ? -normal : normal;
            touch.contact.separation = pt.getDistance();
        }
    }
    std::sort(m_touches.begin(), m_touches.end(), [](const TouchPoint& x, const TouchPoint& y) {
        return x.key != y.key ? x.key < y.key : x.order < y.order;
    });

    into.Clear();
    for (const TouchPoint& touch : m_touches) {
        if (into.pairs.empty() || into.pairs.back().key != touch.key) {
            // The pair as its first point found it.
            PairState& state = into.pairs.emplace_back();
            state.key = touch.key;
            state.a = touch.a;
            state.b = touch.b;
            state.trigger = touch.a->isTrigger || touch.b->isTrigger;
            Vector3 relative = VelocityBehind(touch.objA) - VelocityBehind(touch.objB);
            state.relativeVelocity = touch.swap ? -relative : relative;
            state.firstContact = static_cast<std::uint32_t>(into.contacts.size());
        }
        PairState& state = into.pairs.back();
        if (state.trigger) continue;
        into.contacts.push_back(touch.contact);
        ++state.contactCount;
    }
}

void BulletWorld::QueueEvents(const PairTable& before, const PairTable& now, DispatchFrame& frame) const {
    frame.events.clear();
    frame.contacts.clear();
    auto queue = [&frame](const PairState& pair, const PairTable& table, Phase phase) {
        PairEvent& event = frame.events.emplace_back(PairEvent{pair, phase});
        event.pair.firstContact = static_cast<std::uint32_t>(frame.contacts.size());
        const auto first = table.contacts.begin() + pair.firstContact;
        frame.contacts.insert(frame.contacts.end(), first, first + pair.contactCount);
    };
    // Both tables are sorted by key: one walk each. Exits first, then the pairs touching now, each in key
    // order. A pair that turned from trigger to solid (or back) ends as one kind and begins as the other.
    auto it = now.pairs.begin();
    for (const PairState& pair : before.pairs) {
        while (it != now.pairs.end() && it->key < pair.key)
            ++it;
        if (it == now.pairs.end() || it->key != pair.key || it->trigger != pair.trigger)
            queue(pair, before, Phase::Exit);
    }
    auto was = before.pairs.begin();
    for (const PairState& pair : now.pairs) {
        while (was != before.pairs.end() && was->key < pair.key)
            ++was;
        const bool kept = was != before.pairs.end() && was->key == pair.key && was->trigger == pair.trigger;
        queue(pair, now, kept ? Phase::Stay : Phase::Enter);
    }
}

// ---------------------------------------------------------------- dispatch

namespace {
// The objects that hear about a collider's contacts: its own, and its body's when it sits on a child. The
// step has just resolved which body each collider belongs to.
void Listeners(const Collider& collider, const ColliderProxy* proxy, std::vector<Ref<Component>>& out) {
    out.clear();
    const GameObject* own = collider.gameObject();
    for (const auto& c : own->components())
        out.emplace_back(c.get());
    const Rigidbody* body =
        proxy ? (proxy->attached ? proxy->attached->rigidbody : nullptr) : collider.attachedRigidbody();
    if (body && body->gameObject() != own)
        for (const auto& c : body->gameObject()->components())
            out.emplace_back(c.get());
}
} // namespace

void BulletWorld::Dispatch(DispatchFrame& frame, const PairEvent& event) {
    const PairState& pair = event.pair;
    for (int side = 0; side < 2; ++side) {
        Collider* self = side == 0 ? pair.a.Get() : pair.b.Get();
        Collider* other = side == 0 ? pair.b.Get() : pair.a.Get();
        if (!self || !other) return;
        Listeners(*self, self->m_proxy, frame.listeners);
        Collision& collision = frame.collision;
        if (!pair.trigger) {
            collision.collider = other;
            collision.gameObject = other->gameObject();
            collision.relativeVelocity = side == 0 ? pair.relativeVelocity : -pair.relativeVelocity;
            const auto first = frame.contacts.begin() + pair.firstContact;
            collision.contacts.assign(first, first + pair.contactCount);
            if (side == 1)
                for (auto& contact : collision.contacts)
                    contact.normal = -contact.normal;
        }
        for (const auto& ref : frame.listeners) {
            Component* c = ref.Get();
            if (!c || !c->isActiveAndEnabled() || !pair.a || !pair.b) continue;
            switch (event.phase) {
            case Phase::Enter:
                if (pair.trigger)
                    Guarded(c, "OnTriggerEnter", [&] { c->OnTriggerEnter(*other); });
                else
                    Guarded(c, "OnCollisionEnter", [&] { c->OnCollisionEnter(collision); });
                break;
            case Phase::Stay:
                if (pair.trigger)
                    Guarded(c, "OnTriggerStay", [&] { c->OnTriggerStay(*other); });
                else
                    Guarded(c, "OnCollisionStay", [&] { c->OnCollisionStay(collision); });
                break;
            case Phase::Exit:
                if (pair.trigger)
                    Guarded(c, "OnTriggerExit", [&] { c->OnTriggerExit(*other); });
                else
                    Guarded(c, "OnCollisionExit", [&] { c->OnCollisionExit(collision); });
                break;
            }
        }
    }
}

} // namespace zorbel
