#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/HookGuard.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace zorbel {

/// How the event system reaches the handlers of a UI event on an object: the interface is looked up on the
/// object's enabled components, and each call is guarded like any other hook.
class ExecuteEvents {
public:
    ExecuteEvents() = delete;

    /// An enabled component of `go` (active) implements I.
    template <typename I>
    static bool Handles(const GameObject* go) {
        if (!go || !go->activeInHierarchy()) return false;
        for (const auto& c : go->components())
            if (c->enabled() && dynamic_cast<I*>(c.get())) return true;
        return false;
    }

    /// The object at or above `go` that handles I, or null.
    template <typename I>
    static GameObject* HandlerOf(GameObject* go) {
        for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
            if (Handles<I>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

    /// Calls every enabled handler of I on `go`; handlers may destroy or disable things meanwhile. `hook`
    /// names the call in the log when a handler throws.
    template <typename I, typename F>
    static void Execute(GameObject* go, const char* hook, F&& call) {
        if (!go || !go->activeInHierarchy()) return;
        std::vector<Ref<Component>> targets;
        for (const auto& c : go->components())
            if (dynamic_cast<I*>(c.get())) targets.emplace_back(c.get());
        for (const Ref<Component>& ref : targets) {
            Component* c = ref.Get();
            if (!c || c->IsDestroying() || !c->isActiveAndEnabled()) continue;
            Guarded(c, hook, [&] { call(*dynamic_cast<I*>(c)); });
        }
    }
};

} // namespace zorbel
