#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/particles/ParticleSystem.h"

namespace zorbel::enginetest {

/// An engine per test and a builder for particle systems set up before they wake (so playOnAwake sees the
/// test's settings). The built system emits nothing by itself and its particles stand still and live long,
/// unless the set-up says otherwise.
class ParticleTest : public EngineTest {
protected:
    using Setup = std::function<void(ParticleSystem&)>;

    ParticleSystem* MakeSystem(const std::string& name, const Setup& setup = {},
                               GameObject* parent = nullptr) {
        Engine::BuildScope scope;
        GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
        auto* system = go->AddComponent<ParticleSystem>();
        system->main().startSpeed = 0.0f;
        system->main().startLifetime = 100.0f;
        system->emission().rateOverTime = 0.0f;
        system->shape().enabled = false;
        if (setup) setup(*system);
        return system;
    }

    static std::vector<ParticleSystem::Particle> Particles(const ParticleSystem& system) {
        std::vector<ParticleSystem::Particle> out;
        system.GetParticles(out);
        return out;
    }
};

} // namespace zorbel::enginetest
