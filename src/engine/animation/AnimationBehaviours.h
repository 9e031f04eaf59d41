#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/StateBehaviourParams.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace zorbel {

/// The state behaviours that content can name: a factory per name, making one instance per animator. The
/// factories belong to the running engine; the game registers its own at start-up.
class AnimationBehaviours {
public:
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>(const StateBehaviourParams&)>;

    /// Adds or replaces the factory for `name`.
    static void Register(std::string name, Factory factory);
    static void Unregister(std::string_view name);
    static bool IsRegistered(std::string_view name);
    /// A new behaviour, or null when nothing is registered under `name`.
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view name,
                                                         const StateBehaviourParams& params);
    static std::vector<std::string> Names();
};

} // namespace zorbel
