#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "rider/PlayerModelControl.h"
#include "rider/PlayerParticles.h"
#include "rider/PlayerShadow.h"
#include "rider/RiderBehaviours.h"

namespace zorbel::ridertest {

/// A unit cube for renderers that need something to draw.
inline std::shared_ptr<Mesh> Cube() {
    auto mesh = std::make_shared<Mesh>("cube");
    for (int i = 0; i < 8; ++i)
        mesh->vertices.emplace_back(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
    mesh->triangles = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                       2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    return mesh;
}

/// A drawn part named `name` under `parent`.
inline MeshRenderer* Part(const std::string& name, Transform* parent, const Vector3& at = Vector3::zero) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->AddComponent<MeshFilter>()->mesh = Cube();
    return go->AddComponent<MeshRenderer>();
}

/// The rider of the road world with the parts that make it seen: a model (Model > ObjectModel > a body and a
/// wheel), its control, a contact shadow and the effects (one effect per action a test names). The rider's
/// controller talks to these parts, not to recorders. The model's curves are left to each test.
class RiderLookTest : public PlayerWorldTest {
protected:
    RiderLookTest() {
        RiderBehaviours::Register();
        withRecorders = false;
    }

    void MakeLookRider(const std::vector<PlayerParticlesActions>& effects = {},
                       const std::function<void(GameObject&)>& more = {}) {
        MakeRoad();
        dress = [this, effects, more](GameObject& go) {
            Transform* rider = go.transform();
            modelObject = GameObject::Create("Model", rider)->transform();
            objectModel = GameObject::Create("ObjectModel", modelObject)->transform();
            bodyRenderer = Part("Body", objectModel, {0.0f, 0.6f, 0.0f});
            wheel = Part("Wheel", objectModel, {0.0f, 0.3f, 0.7f})->transform();
            nightLights = GameObject::Create("NightLights", modelObject);
            Part("Lamp", nightLights->transform());
            shadowRenderer = Part("Shadow", rider, {0.0f, 0.02f, 0.0f});

            particles = go.AddComponent<PlayerParticles>();
            for (PlayerParticlesActions action : effects) {
                GameObject* fx =
                    GameObject::Create(std::string("fx ") + std::string(ToString(action)), rider);
                auto* system = fx->AddComponent<ParticleSystem>();
                system->main().playOnAwake = false;
                ParticleElement element;
                element.action = action;
                element.particle = fx;
                particles->particles.push_back(element);
            }
            shadow = go.AddComponent<PlayerShadow>();
            shadow->shadowPlane = shadowRenderer;
            control = go.AddComponent<PlayerModelControl>();
            control->model = modelObject;
            control->objectModel = objectModel;
            control->nightLights = nightLights;
            control->wheels = {{wheel, 0.3f}};
            control->levitateAmplitude = 0.0f; // tests that look at the bob set their own
            if (more) more(go);
        };
        MakePlayer();
    }

    /// Every renderer of the model shows.
    bool ModelShows() const {
        for (const MeshRenderer* r : modelObject->gameObject()->GetComponentsInChildren<MeshRenderer>(true))
            if (!r->enabled()) return false;
        return true;
    }

    Transform* modelObject = nullptr;
    Transform* objectModel = nullptr;
    Transform* wheel = nullptr;
    GameObject* nightLights = nullptr;
    MeshRenderer* bodyRenderer = nullptr;
    MeshRenderer* shadowRenderer = nullptr;
    PlayerParticles* particles = nullptr;
    PlayerShadow* shadow = nullptr;
    PlayerModelControl* control = nullptr;
};

} // namespace zorbel::ridertest
