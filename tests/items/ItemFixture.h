#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/Hermes.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "items/GameItem.h"
#include "rider/PlayerFixture.h"

namespace zorbel::itemtest {

using ridertest::Effects;
using ridertest::PLAYED;

/// Every pickup event of the bus while it lives, as "<event>" or "<event> <value>".
class PickupEvents {
public:
    PickupEvents() {
        for (HermesEvent e : PLAIN)
            m_subscriptions.push_back(
                Hermes::Subscribe(e, Hermes::Callback([this, e] { events.push_back(ToString(e)); })));
        for (HermesEvent e : VALUED)
            m_subscriptions.push_back(Hermes::Subscribe<float>(
                e, Hermes::CallbackT<float>([this, e](float v) {
                    events.push_back(std::string(ToString(e)) + " " + std::to_string(v).substr(0, 4));
                })));
    }
    PickupEvents(const PickupEvents&) = delete;
    PickupEvents& operator=(const PickupEvents&) = delete;

    std::vector<std::string> events;

private:
    static constexpr HermesEvent PLAIN[] = {HermesEvent::HealthPickUp, HermesEvent::ShieldPickUp,
                                            HermesEvent::KillZoneEntered};
    static constexpr HermesEvent VALUED[] = {HermesEvent::MinePickUp, HermesEvent::NitroPickUp,
                                             HermesEvent::JumpPickUp};
    std::vector<Subscription> m_subscriptions; // last, so they go first
};

/// The rider's world (a straight road along +z, 400 m, its navigation mesh and surface, the rails on x = -4,
/// 0 and 4) with a coin curve, plus helpers to make pickup templates.
class ItemWorldTest : public ridertest::PlayerWorldTest {
protected:
    ItemWorldTest() { Random::InitState(7); }

    /// The road with `curve` as its coin curve.
    void MakeRoadWithCurve(std::vector<Vector3> curve) {
        MakeRoad();
        road->coinsCurve = std::move(curve);
        road->Awake(); // measures the curve again
    }
    /// A straight coin curve along the road's centre, from z = 0 to `length`, a point every 25 m.
    static std::vector<Vector3> StraightCurve(float length, float x = 0.0f) {
        std::vector<Vector3> curve;
        for (float z = 0.0f; z <= length + 0.01f; z += 25.0f)
            curve.emplace_back(x, 0.0f, z);
        return curve;
    }

    /// A pickup template: component T on the root, a trigger box, and a child "Item" with a renderer.
    template <typename T>
    T* MakeTemplate(const std::string& name) {
        GameObject* go = GameObject::CreateTemplate(name);
        go->AddComponent<BoxCollider>();
        T* item = go->AddComponent<T>();
        GameObject* mesh = GameObject::Create("Item", go->transform());
        mesh->transform()->SetLocalPosition({0.0f, 0.8f, 0.0f});
        mesh->AddComponent<MeshFilter>();
        mesh->AddComponent<MeshRenderer>();
        item->Reset();
        return item;
    }

    /// A copy of a template in the scene at `position`.
    template <typename T>
    T* Place(const T& original, const Vector3& position) {
        GameObject* go = GameObject::Instantiate(*original.gameObject(), position, Quaternion::identity);
        return go->GetComponent<T>();
    }

    /// The rider's solid box.
    BoxCollider* RiderBox() const { return player->GetComponent<BoxCollider>(); }
};

} // namespace zorbel::itemtest
