/*
 * Turns a level's list of ambient effects into particle templates, one for each entry, paired with
 * the entry's intensity. LookOf holds the numbers for a kind, MakeTemplate builds an emitter from
 * them, and Make shares a single material among all of them. The templates are not placed here;
 * the emitter's offset inside its root is what later puts the particles ahead of the rider.
 */
#include "app/level/AmbientEffects.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Material.h"
#include "flow/AmbientParticle.h"
#include "flow/BirdParticle.h"

namespace zorbel {

namespace {

// How each effect looks: colour, size, speed, how many, and where around the rider it is born.
struct Look {
    const char* name;
    Color color;
    ParticleSystem::MinMax size, speed, lifetime;
    float rate;
    float gravity;
    Vector3 box;    // the volume particles are born in, ahead of and above the rider
    Vector3 centre; // where that volume stands in the rider's frame
    bool gusts;     // plays and rests at random (AmbientParticle)
    bool birds;     // keeps pace with the rider (BirdParticle)
};

// The fields are filled by position, so their order must follow Look. A volume reaches half its
// box to either side of its centre: snow, 60 long and centred 25 ahead, is born from 5 behind the
// rider to 55 ahead.
Look LookOf(AmbientKind kind) {
    switch (kind) {
    case AmbientKind::Sand:
        return {"ambient-sand",
                Color(0.85f, 0.68f, 0.42f, 0.55f),
                {0.08f, 0.2f},
                {3.0f, 8.0f},
                {1.5f, 3.0f},
                120.0f,
                0.05f,
                {30.0f, 3.0f, 40.0f},
                {0.0f, 1.0f, 20.0f},
                true,
                false};
    case AmbientKind::Spray:
        return {"ambient-spray",
                Color(0.85f, 0.95f, 1.0f, 0.5f),
                {0.05f, 0.15f},
                {2.0f, 5.0f},
                {0.8f, 1.6f},
                90.0f,
                0.4f,
                {30.0f, 2.0f, 30.0f},
                {0.0f, 0.5f, 15.0f},
                true,
                false};
    case AmbientKind::Snow:
        return {"ambient-snow",
                Color(1.0f, 1.0f, 1.0f, 0.9f),
                {0.08f, 0.18f},
                {0.3f, 1.0f},
                {3.0f, 5.0f},
                150.0f,
                0.05f,
                {40.0f, 2.0f, 60.0f},
                {0.0f, 14.0f, 25.0f},
                false,
                false};
    case AmbientKind::Rain:
        return {"ambient-rain",
                Color(0.7f, 0.8f, 0.95f, 0.6f),
                {0.03f, 0.06f},
                {12.0f, 16.0f},
                {0.8f, 1.2f},
                300.0f,
                1.0f,
                {40.0f, 2.0f, 60.0f},
                {0.0f, 16.0f, 25.0f},
                false,
                false};
    case AmbientKind::Birds:
        return {"ambient-birds",
                Color(0.15f, 0.15f, 0.18f, 1.0f),
                {0.25f, 0.45f},
                {0.5f, 1.0f},
                {6.0f, 9.0f},
                3.0f,
                0.0f,
                {50.0f, 8.0f, 20.0f},
                {0.0f, 18.0f, 40.0f},
                false,
                true};
    }
    // Reached for a value outside the listed kinds. The call ends after one step because Sand has
    // a case of its own.
    return LookOf(AmbientKind::Sand);
}

GameObject* MakeTemplate(AmbientKind kind, const std::shared_ptr<Material>& material) {
    const Look look = LookOf(kind);
    GameObject* root = GameObject::CreateTemplate(look.name);
    GameObject* emitter = GameObject::Create("emitter", root->transform());
    // The offset sits on the child, so the root can be placed at the rider without losing it.
    emitter->transform()->SetLocalPosition(look.centre);
    auto* system = emitter->AddComponent<ParticleSystem>();
    ParticleSystem::MainModule& main = system->main();
    main.startLifetime = look.lifetime;
    main.startSpeed = look.speed;
    main.startSize = look.size;
    main.startColor = look.color;
    main.gravityModifier = look.gravity;
    // Particles stay where they were born in the world while the emitter moves on; in local space
    // they would be dragged along with the rider.
    main.simulationSpace = ParticleSystemSimulationSpace::World;
    // About rate times average lifetime are alive at once: 270 for sand, 300 for rain and 600 for
    // snow. Snow is right at the cap, so a higher snow rate or lifetime needs a higher limit too.
    main.maxParticles = 600;
    // Steady effects begin with the air already full, while gusts build up from nothing.
    main.prewarm = !look.gusts;
    system->emission().rateOverTime = look.rate;
    system->shape().shapeType = ParticleSystemShapeType::Box;
    system->shape().scale = look.box;
    emitter->AddComponent<ParticleSystemRenderer>()->SetSharedMaterial(material);
    if (look.gusts) {
        auto* gusts = emitter->AddComponent<AmbientParticle>();
        gusts->minTime = 2.0f;
        gusts->maxTime = 6.0f;
        gusts->minTimeStop = 1.0f;
        gusts->maxTimeStop = 5.0f;
    }
    if (look.birds) {
        // The module has to be enabled for its velocity to count.
        system->velocityOverLifetime().enabled = true;
        system->velocityOverLifetime().velocity = {0.0f, 0.0f, 0.02f};
        emitter->AddComponent<BirdParticle>();
    }
    return root;
}

} // namespace

std::vector<AmbientElement> AmbientEffects::Make(const std::vector<AmbientDefinition>& ambient) {
    std::vector<AmbientElement> elements;
    if (ambient.empty()) return elements;
    // The material is white so that it does not tint the start colour of each look. An empty list
    // returns before it is made.
    auto material = std::make_shared<Material>("ambient", "ParticleAlpha");
    material->SetMainColor(Color::white);
    for (const AmbientDefinition& a : ambient)
        elements.push_back({MakeTemplate(a.kind, material), a.intensity});
    // The elements keep the order of the definitions, and a kind listed twice gives two templates.
    return elements;
}

} // namespace zorbel
