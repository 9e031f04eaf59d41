/*
 * Keeps one process-wide table of factories by name behind a mutex. Each call locks the table for
 * its own lookup or change, and creation copies the factory out first so that the factory itself
 * runs unlocked.
 */
#include "engine/animation/AnimationBehaviours.h"

#include <map>
#include <mutex>

namespace zorbel {
namespace {
// The transparent comparator lets lookups take a string_view without building a string.
struct Registry {
    std::mutex mutex;
    std::map<std::string, AnimationBehaviours::Factory, std::less<>> factories;
};
// Built on first use, so code that registers during static initialisation finds it ready.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}
} // namespace

void AnimationBehaviours::Register(std::string name, Factory factory) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // An empty factory removes the name, so what Create copies out can be called.
    if (factory)
        r.factories[std::move(name)] = std::move(factory);
    else
        r.factories.erase(name);
}

void AnimationBehaviours::Unregister(std::string_view name) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    if (auto it = r.factories.find(name); it != r.factories.end()) r.factories.erase(it);
}

bool AnimationBehaviours::IsRegistered(std::string_view name) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    return r.factories.find(name) != r.factories.end();
}

std::unique_ptr<StateMachineBehaviour> AnimationBehaviours::Create(std::string_view name,
                                                                   const StateBehaviourParams& params) {
    Factory factory;
    {
        Registry& r = TheRegistry();
        std::lock_guard lock(r.mutex);
        auto it = r.factories.find(name);
        if (it == r.factories.end()) return nullptr;
        factory = it->second;
    }
    // Called outside the lock: a factory may look up or register others.
    return factory(params);
}

std::vector<std::string> AnimationBehaviours::Names() {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // The map is ordered, so the names come out sorted.
    std::vector<std::string> names;
    for (const auto& [name, factory] : r.factories)
        names.push_back(name);
    return names;
}

} // namespace zorbel
