#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateBehaviourParams.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace zorbel {

/// The kinds of animator parameters.
enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

/// A named input of the graph with its starting value.
struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

/// How a condition tests its parameter: If / IfNot for bools and triggers, the rest for numbers.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

/// One test a transition needs to pass.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
    int parameterHash = 0; // StringToHash(parameter); worked out on use when left 0
};

/// An edge of the graph. Taken when every condition holds and, with an exit time, once the source state's
/// normalised time has reached it. Triggers its conditions use are consumed when it is taken.
struct AnimatorStateTransition {
    int destination = -1; // state index
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;            // normalised time of the source state
    float duration = 0.0f;            // seconds of cross-fade; 0 snaps
    float offset = 0.0f;              // normalised time the destination starts at
    bool canTransitionToSelf = false; // for Any State edges: may restart the state that is playing

    /// Adds a condition; returns the transition for chaining.
    AnimatorStateTransition& AddCondition(AnimatorConditionMode mode, float threshold, std::string parameter);
};

/// A state behaviour as the graph names it: made per animator, by `factory` when set, else by the factory
/// registered under `name` in AnimationBehaviours.
struct AnimatorStateBehaviourSpec {
    std::string name;
    StateBehaviourParams params;
    std::function<std::unique_ptr<StateMachineBehaviour>(const StateBehaviourParams&)> factory;
};

/// A node of the graph: a clip (or none) played at a speed, its behaviours, its outgoing edges.
struct AnimatorState {
    std::string name;
    int nameHash = 0;
    int fullPathHash = 0;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;
    std::string speedParameter; // a float parameter multiplying `speed`; empty for none
    // A float parameter that is the state's normalised time (0 start, 1 end of its clip) instead of its
    // clock: a pose held by a value, like how far a wheelie is up. Empty for none.
    std::string timeParameter;
    std::vector<AnimatorStateBehaviourSpec> behaviours;
    std::vector<AnimatorStateTransition> transitions;

    /// Attaches a behaviour of type T (default-constructed) for every animator.
    template <typename T>
    void AddBehaviour() {
        AddBehaviourFactory([] { return std::unique_ptr<StateMachineBehaviour>(std::make_unique<T>()); });
    }
    /// Attaches a behaviour made by `factory` for every animator.
    void AddBehaviourFactory(std::function<std::unique_ptr<StateMachineBehaviour>()> factory) {
        behaviours.push_back({{}, {}, [factory](const StateBehaviourParams&) { return factory(); }});
    }
    /// Attaches the registered behaviour `name` with its settings.
    void AddBehaviour(std::string name, StateBehaviourParams params = {}) {
        behaviours.push_back({std::move(name), std::move(params), {}});
    }
};

/// The shared animation graph: parameters, one base layer of states and transitions, a default state.
/// Animators play it; many animators can share one controller.
class AnimatorController {
public:
    static constexpr int ANY_STATE = -1;
    static constexpr const char* LAYER_NAME = "Base Layer";

    AnimatorController() = default;
    explicit AnimatorController(std::string name) : m_name(std::move(name)) {}

    /// The hash animators use for parameter and state names.
    static int StringToHash(std::string_view name);

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    /// Adds a parameter (a second with the same name replaces the first).
    void AddParameter(std::string name, AnimatorControllerParameterType type);
    void AddFloat(std::string name, float defaultValue = 0.0f);
    void AddInt(std::string name, int defaultValue = 0);
    void AddBool(std::string name, bool defaultValue = false);
    void AddTrigger(std::string name) {
        AddParameter(std::move(name), AnimatorControllerParameterType::Trigger);
    }
    const std::vector<AnimatorControllerParameter>& parameters() const { return m_parameters; }
    /// Index of the parameter with that name hash, or -1.
    int FindParameter(int nameHash) const;

    /// Adds a state and returns it (valid until the next state is added). The first state is the default.
    AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr);
    const std::vector<AnimatorState>& states() const { return m_states; }
    AnimatorState* state(int index) {
        return index >= 0 && index < stateCount() ? &m_states[index] : nullptr;
    }
    const AnimatorState* state(int index) const {
        return index >= 0 && index < stateCount() ? &m_states[index] : nullptr;
    }
    int stateCount() const { return static_cast<int>(m_states.size()); }
    /// Index of the state with that short-name or full-path hash, or -1.
    int FindState(int nameHash) const;
    int FindState(std::string_view name) const { return FindState(StringToHash(name)); }

    int defaultState() const { return m_defaultState; }
    /// Picks the default state by name; false (and unchanged) when there is no such state.
    bool SetDefaultState(std::string_view name);

    /// Adds an edge between two named states; null when either is missing. Valid until the next edge is
    /// added.
    AnimatorStateTransition* AddTransition(std::string_view from, std::string_view to);
    /// Adds an edge from Any State: checked before the playing state's own edges.
    AnimatorStateTransition* AddAnyStateTransition(std::string_view to);
    const std::vector<AnimatorStateTransition>& anyStateTransitions() const { return m_anyTransitions; }

    /// Clips the graph's states play, kept so content can be looked up by name.
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    std::shared_ptr<const AnimationClip> FindClip(std::string_view name) const;
    const std::vector<std::shared_ptr<const AnimationClip>>& clips() const { return m_clips; }

private:
    std::string m_name;
    std::vector<AnimatorControllerParameter> m_parameters;
    std::vector<AnimatorState> m_states;
    std::vector<AnimatorStateTransition> m_anyTransitions;
    std::vector<std::shared_ptr<const AnimationClip>> m_clips;
    int m_defaultState = -1;
};

} // namespace zorbel
