#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace zorbel {

class AnimationClipBinding;
class AnimationSystem;

/// Which clock drives an animator: game time (stops when the game is paused by the time scale) or real time
/// (menus that animate while the game is paused).
enum class AnimatorUpdateMode { Normal, UnscaledTime };

/// Plays an AnimatorController on its object: keeps the parameter values, walks the graph once a frame
/// (after Update, before LateUpdate), writes the clips' values to the object and its children, runs the
/// states' behaviours and delivers the clips' events.
///
/// Parameters are set by name or by hash (StringToHash); a name the graph lacks is warned about once and
/// ignored. Play and parameter changes made during a frame are seen by that frame's animation step.
class Animator : public Component {
public:
    Animator();
    Animator(const Animator& other); // the graph and settings; playback starts afresh
    ~Animator() override;

    static int StringToHash(std::string_view name) { return AnimatorController::StringToHash(name); }

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const {
        return m_controller;
    }
    /// Swaps the graph: parameters take its defaults, playback restarts at its default state. Null stops it.
    void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);

    /// Playback rate: 0 freezes the animator where it is, 1 plays at normal speed.
    float speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    AnimatorUpdateMode updateMode() const { return m_updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { m_updateMode = mode; }

    // Parameters.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name), name); }
    void SetTrigger(int hash) { SetTrigger(hash, {}); }
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name), name); }
    void ResetTrigger(int hash) { ResetTrigger(hash, {}); }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value, name); }
    void SetBool(int hash, bool value) { SetBool(hash, value, {}); }
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name), name); }
    bool GetBool(int hash) const { return GetBool(hash, {}); }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value, name); }
    void SetInteger(int hash, int value) { SetInteger(hash, value, {}); }
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name), name); }
    int GetInteger(int hash) const { return GetInteger(hash, {}); }
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value, name); }
    void SetFloat(int hash, float value) { SetFloat(hash, value, {}); }
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name), name); }
    float GetFloat(int hash) const { return GetFloat(hash, {}); }
    bool HasParameter(int hash) const;
    bool HasParameter(std::string_view name) const { return HasParameter(StringToHash(name)); }

    /// Jumps to the named state at `normalizedTime` in the next animation step (no cross-fade): the playing
    /// state is left and the named one entered. An unknown state is warned about once and ignored.
    void Play(std::string_view stateName, float normalizedTime = 0.0f) {
        Play(StringToHash(stateName), normalizedTime, stateName);
    }
    void Play(int stateHash, float normalizedTime = 0.0f) { Play(stateHash, normalizedTime, {}); }

    /// The state playing (the source while a cross-fade runs).
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex = 0) const;
    /// The state being faded to; all zero when no cross-fade runs.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex = 0) const;
    bool IsInTransition(int layerIndex = 0) const;
    /// Whether the animator has entered its graph's default state yet.
    bool isInitialized() const { return m_initialized; }

    /// Starts over: parameters back to their defaults, objects and properties looked up again, playback from
    /// the default state on the next step.
    void Rebind();

    /// Advances the animator by `deltaTime` seconds (scaled by `speed`). The animation system calls it once a
    /// frame for every active animator; tests and tools may call it directly.
    void Step(float deltaTime);

    /// Told of every event the clips pass, after the object's IAnimationEventReceiver components.
    Event<const AnimationEvent&> onEvent;

    /// This animator's instance of a behaviour type (the first when several states carry one).
    template <typename T>
    T* GetBehaviour() const {
        for (const auto& list : m_behaviours)
            for (const auto& b : list)
                if (auto* found = dynamic_cast<T*>(b.get())) return found;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (const auto& list : m_behaviours)
            for (const auto& b : list)
                if (auto* found = dynamic_cast<T*>(b.get())) out.push_back(found);
        return out;
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AnimationSystem;

    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct Playing {
        int state = -1;
        float time = 0.0f; // normalised
    };

    void SetTrigger(int hash, std::string_view name);
    void ResetTrigger(int hash, std::string_view name);
    void SetBool(int hash, bool value, std::string_view name);
    bool GetBool(int hash, std::string_view name) const;
    void SetInteger(int hash, int value, std::string_view name);
    int GetInteger(int hash, std::string_view name) const;
    void SetFloat(int hash, float value, std::string_view name);
    float GetFloat(int hash, std::string_view name) const;
    void Play(int stateHash, float normalizedTime, std::string_view name);

    /// The parameter's index when it exists with one of the accepted types; else warns once and gives -1.
    int Lookup(int hash, std::string_view name, unsigned typeMask) const;
    void WarnOnce(int hash, const std::string& message) const;
    std::string Owner() const;
    void ResetRuntime();
    void Resync();
    void MakeBehaviours(int firstState);
    Value ValueAt(int index) const;

    AnimatorStateInfo MakeInfo(const Playing& p) const;
    float StateLength(int state) const;
    float StateSpeed(int state) const;
    void EnterState(int state, float normalizedTime);
    void ExitState(const Playing& p);
    void Advance(Playing& p, float deltaTime, float& previous);
    void FireEvents(int state, float fromSeconds, float toSeconds);
    void Deliver(const AnimationEvent& event);
    void UpdateBehaviours(const Playing& p);
    void CheckTransitions(float previousTime);
    bool ConditionsHold(const AnimatorStateTransition& t) const;
    bool ExitTimeReached(const AnimatorStateTransition& t, float previousTime) const;
    void Take(const AnimatorStateTransition& t);
    void Sample(const Playing& p, float weight);

    void Register();
    void Unregister();

    std::shared_ptr<const AnimatorController> m_controller;
    float m_speed = 1.0f;
    AnimatorUpdateMode m_updateMode = AnimatorUpdateMode::Normal;

    std::vector<Value> m_values;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> m_behaviours; // per state
    std::vector<std::unique_ptr<AnimationClipBinding>> m_bindings;                 // per state, made on use
    mutable std::vector<int> m_warned;

    bool m_initialized = false;
    Playing m_current;
    Playing m_next; // state -1 unless a cross-fade runs
    float m_fadeElapsed = 0.0f;
    float m_fadeDuration = 0.0f;
    int m_pendingPlay = -1;
    float m_pendingPlayTime = 0.0f;

    bool m_stepping = false;
    bool m_pendingSwap = false;
    std::shared_ptr<const AnimatorController> m_swapTo;

    AnimationSystem* m_system = nullptr;
};

} // namespace zorbel
