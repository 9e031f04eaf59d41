/*
 * Keeps a map from names to factories in the running engine's context, so that state behaviours
 * can be made from names. The map comes into being on first access, and calls made with no engine
 * running find nothing and change nothing.
 */
#include "engine/animation/AnimationBehaviours.h"

#include <map>

#include "engine/EngineContext.h"
#include "engine/Log.h"

namespace zorbel {
namespace {
// The factories of one engine: the game registers the behaviours its content names at start-up.
struct Registry {
    // The transparent std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, AnimationBehaviours::Factory, std::less<>> factories;
};
Registry* TheRegistry() {
    EngineContext* context = EngineContext::TryCurrent();
    return context ? &context->Get<Registry>() : nullptr;
}
} // namespace

void AnimationBehaviours::Register(std::string name, Factory factory) {
    Registry* r = TheRegistry();
    if (!r) {
        Log::Error(Log::Cat("State behaviour '", name, "' registered with no engine running: ignored"));
        return;
    }
    // An empty factory removes the name, so a name found in the map has something to call.
    if (factory)
        r->factories[std::move(name)] = std::move(factory);
    else
        r->factories.erase(name);
}

void AnimationBehaviours::Unregister(std::string_view name) {
    Registry* r = TheRegistry();
    if (!r) return;
    if (auto it = r->factories.find(name); it != r->factories.end()) r->factories.erase(it);
}

bool AnimationBehaviours::IsRegistered(std::string_view name) {
    const Registry* r = TheRegistry();
    return r && r->factories.find(name) != r->factories.end();
}

std::unique_ptr<StateMachineBehaviour> AnimationBehaviours::Create(std::string_view name,
                                                                   const StateBehaviourParams& params) {
    const Registry* r = TheRegistry();
    if (!r) return nullptr;
    auto it = r->factories.find(name);
    if (it == r->factories.end()) return nullptr;
    // A copy: the factory may register others, which may move the map's nodes around.
    const Factory factory = it->second;
    // The copy also stays callable if the factory replaces or unregisters its own name while it
    // runs.
    return factory(params);
}

// Sorted by name, as the map is; empty when no engine is running.
std::vector<std::string> AnimationBehaviours::Names() {
    std::vector<std::string> names;
    if (const Registry* r = TheRegistry())
        for (const auto& [name, factory] : r->factories)
            names.push_back(name);
    return names;
}

} // namespace zorbel
