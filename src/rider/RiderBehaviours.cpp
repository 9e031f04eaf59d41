/*
 * Fills the engine's behaviour registry with one factory per rider behaviour. Each factory builds
 * its behaviour, copies the content's parameters into the public fields and hands ownership back
 * as the base type the registry works with. The quoted names are the link to the content, so
 * renaming a class leaves them alone. A bad value is logged but never stops a behaviour from being
 * made.
 */
#include "rider/RiderBehaviours.h"

#include <memory>

#include "engine/Log.h"
#include "engine/animation/AnimationBehaviours.h"
#include "rider/AnimatorPlayerSetControls.h"
#include "rider/AnimatorPlayerSetMesh.h"
#include "rider/AnimatorPlayerSetShadow.h"
#include "rider/AnimeitorPlayerParticle.h"
#include "rider/RandomState.h"

namespace zorbel {

void RiderBehaviours::Register() {
    AnimationBehaviours::Register("AnimatorPlayerSetControls", [](const StateBehaviourParams& p) {
        auto b = std::make_unique<AnimatorPlayerSetControls>();
        b->controls = p.GetBool("controls", true);
        return std::unique_ptr<StateMachineBehaviour>(std::move(b));
    });
    AnimationBehaviours::Register("AnimatorPlayerSetMesh", [](const StateBehaviourParams& p) {
        auto b = std::make_unique<AnimatorPlayerSetMesh>();
        const std::string state = p.GetString("state", "Enter");
        // The check only reports. The line after it treats whatever isn't "Exit" as Enter, so
        // "exit" in lower case logs an error and then acts on entering.
        if (state != "Enter" && state != "Exit")
            Log::Error(Log::Cat("AnimatorPlayerSetMesh: state must be Enter or Exit, not '", state, "'"));
        b->state = state == "Exit" ? AnimatorPlayerSetMesh::State::Exit : AnimatorPlayerSetMesh::State::Enter;
        b->active = p.GetBool("active", true);
        return std::unique_ptr<StateMachineBehaviour>(std::move(b));
    });
    AnimationBehaviours::Register("AnimatorPlayerSetShadow", [](const StateBehaviourParams& p) {
        auto b = std::make_unique<AnimatorPlayerSetShadow>();
        b->active = p.GetBool("active", true);
        return std::unique_ptr<StateMachineBehaviour>(std::move(b));
    });
    AnimationBehaviours::Register("AnimeitorPlayerParticle", [](const StateBehaviourParams& p) {
        auto b = std::make_unique<AnimeitorPlayerParticle>();
        const std::string name = p.GetString("action");
        // An unknown effect name leaves `action` at the class's own initial value; the behaviour
        // still runs with it.
        if (auto action = ParticleActionByName(name))
            b->action = *action;
        else
            Log::Error(Log::Cat("AnimeitorPlayerParticle: no effect named '", name, "'"));
        b->transcurredTime = p.GetFloat("transcurredTime", 0.85f);
        return std::unique_ptr<StateMachineBehaviour>(std::move(b));
    });
    AnimationBehaviours::Register("RandomState", [](const StateBehaviourParams& p) {
        auto b = std::make_unique<RandomState>();
        // Left out, the count is 1, and the behaviour then sets its parameter to 0 on entering.
        b->count = p.GetInt("count", 1);
        b->parameterName = p.GetString("parameterName");
        return std::unique_ptr<StateMachineBehaviour>(std::move(b));
    });
}

} // namespace zorbel
