/*
 * Runs one object's state graph: the setters store parameter values, Play queues a state, and Step
 * acts on both. A step enters the default state or the queued one, advances time and fires events,
 * updates behaviours, finishes a fade or picks a transition, then samples clips onto the object.
 * Parameter values, behaviours and bindings lie in arrays parallel to the controller's own lists,
 * so an index found in the controller serves them too. ResetRuntime rebuilds those arrays and
 * Resync extends them as the graph grows. Callbacks run in mid-step, so a change of graph
 * requested there waits for the step to end.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HookGuard.h"
#include "engine/Log.h"
#include "engine/animation/AnimationBehaviours.h"
#include "engine/animation/AnimationClipBinding.h"
#include "engine/animation/AnimationSystem.h"

namespace zorbel {
namespace {
using Type = AnimatorControllerParameterType;
// One bit per parameter type, so Lookup can accept several types with a single mask. The enum's
// values must stay below the bit width of unsigned.
constexpr unsigned Bit(Type t) {
    return 1u << static_cast<unsigned>(t);
}
constexpr unsigned FLOAT = Bit(Type::Float);
constexpr unsigned INT = Bit(Type::Int);
constexpr unsigned BOOL = Bit(Type::Bool);
constexpr unsigned TRIGGER = Bit(Type::Trigger);
// Loops a frame may run through and still fire each pass's events; past that a stalled frame drops them.
constexpr int MAX_EVENT_PASSES = 64;
} // namespace

Animator::Animator() = default;

// Names the object in warnings. The copy constructor can build behaviours, and so log, before
// there is an object to name, hence the fallback text.
std::string Animator::Owner() const {
    return gameObject() ? gameObject()->name() : std::string("(unattached)");
}

// Listeners of onEvent are not copied, and m_system stays null, so the copy is not stepped by the
// animation system until its own OnEnable registers it.
Animator::Animator(const Animator& other)
    : Component(other), m_controller(other.m_controller), m_speed(other.m_speed),
      m_updateMode(other.m_updateMode) {
    ResetRuntime();
}

Animator::~Animator() {
    Unregister();
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    if (m_stepping) {
        // Behaviours and bindings of the old graph are in use right now: swap once the step is over.
        m_pendingSwap = true;
        m_swapTo = std::move(controller);
        return;
    }
    m_controller = std::move(controller);
    ResetRuntime();
}

// Rebuilds everything that depends on the graph. It destroys behaviours and bindings, so it must
// not run while a step is using them; callers check m_stepping first.
void Animator::ResetRuntime() {
    m_values.clear();
    m_bindings.clear();
    // Forgetting the hashes lets a problem that persists be reported once more under the new
    // setup.
    m_warned.clear();
    m_initialized = false;
    m_current = {};
    m_next = {};
    m_fadeElapsed = m_fadeDuration = 0.0f;
    // A queued Play holds a state index of the old graph, which could mean another state in the
    // new one.
    m_pendingPlay = -1;
    if (!m_controller) {
        m_behaviours.clear();
        return;
    }
    // m_values[i] belongs to parameters()[i]; every lookup by index relies on this order.
    for (const auto& p : m_controller->parameters())
        m_values.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    // The slots start null; Sample fills each one the first time its state is drawn.
    m_bindings.resize(static_cast<std::size_t>(m_controller->stateCount()));
    // MakeBehaviours appends to the per-state lists, so the old instances have to go first.
    m_behaviours.clear();
    MakeBehaviours(0);
}

void Animator::Resync() {
    // Code may keep building a graph after handing it over: new parameters take their defaults and new
    // states get their behaviours, while what is already running stays as it is.
    if (!m_controller) return;
    // Only the tail past the known size is added. This relies on existing parameters and states
    // keeping their indices while the graph grows.
    const auto& parameters = m_controller->parameters();
    for (std::size_t i = m_values.size(); i < parameters.size(); ++i)
        m_values.push_back({parameters[i].defaultFloat, parameters[i].defaultInt, parameters[i].defaultBool});
    auto states = static_cast<std::size_t>(m_controller->stateCount());
    if (m_bindings.size() < states) m_bindings.resize(states);
    // The old size is the index of the first new state, so states that already have their
    // behaviours do not get a second set.
    if (m_behaviours.size() < states) MakeBehaviours(static_cast<int>(m_behaviours.size()));
}

// Creates this animator's own behaviour instances for the states from firstState on. A spec's
// factory takes precedence over the lookup by name, and a spec that yields nothing is logged and
// skipped, leaving the state usable.
void Animator::MakeBehaviours(int firstState) {
    m_behaviours.resize(static_cast<std::size_t>(m_controller->stateCount()));
    for (int s = firstState; s < m_controller->stateCount(); ++s) {
        const AnimatorState& state = *m_controller->state(s);
        for (const auto& spec : state.behaviours) {
            std::unique_ptr<StateMachineBehaviour> made =
                spec.factory ? spec.factory(spec.params)
                             : AnimationBehaviours::Create(spec.name, spec.params);
            if (made)
                m_behaviours[static_cast<std::size_t>(s)].push_back(std::move(made));
            else
                Log::Warning(Log::Cat("Animator '", Owner(), "': state '", state.name,
                                      "': no behaviour named '", spec.name, "'"));
        }
    }
}

void Animator::Rebind() {
    // In mid-step this goes through the same deferred swap, with the current graph as the one to
    // swap to.
    if (m_stepping) {
        m_pendingSwap = true;
        m_swapTo = m_controller;
        return;
    }
    ResetRuntime();
}

// ---- parameters ----

void Animator::WarnOnce(int hash, const std::string& message) const {
    // The hash alone is the key, shared by parameters and states and by all reasons, so a second
    // kind of problem with the same hash stays silent until ResetRuntime.
    if (std::find(m_warned.begin(), m_warned.end(), hash) != m_warned.end()) return;
    m_warned.push_back(hash);
    Log::Warning(message);
}

int Animator::Lookup(int hash, std::string_view name, unsigned typeMask) const {
    auto label = [&] { return name.empty() ? Log::Cat("with hash ", hash) : Log::Cat("'", name, "'"); };
    if (!m_controller) {
        WarnOnce(hash, Log::Cat("Animator '", Owner(), "': no controller for parameter ", label()));
        return -1;
    }
    int index = m_controller->FindParameter(hash);
    if (index < 0) {
        WarnOnce(hash, Log::Cat("Animator '", Owner(), "': no parameter ", label()));
        return -1;
    }
    // For example, GetInteger on a Float parameter finds the index but fails the mask, so it warns
    // and returns 0.
    if (!(Bit(m_controller->parameters()[static_cast<std::size_t>(index)].type) & typeMask)) {
        WarnOnce(hash, Log::Cat("Animator '", Owner(), "': parameter ", label(), " is of another type"));
        return -1;
    }
    return index;
}

// The const getters cannot call Resync, so a parameter added to the graph since the last one has
// no slot yet and reads as its default.
Animator::Value Animator::ValueAt(int index) const {
    if (static_cast<std::size_t>(index) < m_values.size()) return m_values[static_cast<std::size_t>(index)];
    const AnimatorControllerParameter& p = m_controller->parameters()[static_cast<std::size_t>(index)];
    return {p.defaultFloat, p.defaultInt, p.defaultBool};
}

bool Animator::HasParameter(int hash) const {
    return m_controller && m_controller->FindParameter(hash) >= 0;
}

// Like the other setters, this calls Resync first: Lookup returns an index into the controller's
// list, and m_values must be long enough to be written there. Bool and Trigger parameters share
// the b field, so either type is accepted.
void Animator::SetTrigger(int hash, std::string_view name) {
    Resync();
    if (int i = Lookup(hash, name, TRIGGER | BOOL); i >= 0) m_values[static_cast<std::size_t>(i)].b = true;
}
void Animator::ResetTrigger(int hash, std::string_view name) {
    Resync();
    if (int i = Lookup(hash, name, TRIGGER | BOOL); i >= 0) m_values[static_cast<std::size_t>(i)].b = false;
}
void Animator::SetBool(int hash, bool value, std::string_view name) {
    Resync();
    if (int i = Lookup(hash, name, BOOL | TRIGGER); i >= 0) m_values[static_cast<std::size_t>(i)].b = value;
}
bool Animator::GetBool(int hash, std::string_view name) const {
    int i = Lookup(hash, name, BOOL | TRIGGER);
    return i >= 0 && ValueAt(i).b;
}
void Animator::SetInteger(int hash, int value, std::string_view name) {
    Resync();
    if (int i = Lookup(hash, name, INT); i >= 0) m_values[static_cast<std::size_t>(i)].i = value;
}
int Animator::GetInteger(int hash, std::string_view name) const {
    int i = Lookup(hash, name, INT);
    return i >= 0 ? ValueAt(i).i : 0;
}
void Animator::SetFloat(int hash, float value, std::string_view name) {
    Resync();
    if (int i = Lookup(hash, name, FLOAT); i >= 0) m_values[static_cast<std::size_t>(i)].f = value;
}
float Animator::GetFloat(int hash, std::string_view name) const {
    int i = Lookup(hash, name, FLOAT);
    return i >= 0 ? ValueAt(i).f : 0.0f;
}

void Animator::Play(int stateHash, float normalizedTime, std::string_view name) {
    int state = m_controller ? m_controller->FindState(stateHash) : -1;
    if (state < 0) {
        auto label = name.empty() ? Log::Cat("with hash ", stateHash) : Log::Cat("'", name, "'");
        WarnOnce(stateHash, Log::Cat("Animator '", Owner(), "': no state ", label));
        return;
    }
    // Only the latest request is kept; a second Play before the next step replaces the first. An
    // unknown state returns above and leaves an earlier request in place.
    m_pendingPlay = state;
    m_pendingPlayTime = std::isfinite(normalizedTime) ? normalizedTime : 0.0f;
}

// ---- state info ----

float Animator::StateLength(int state) const {
    const AnimatorState* s = m_controller->state(state);
    if (!s || !s->clip) return 1.0f;
    return std::max(s->clip->length(), 1e-4f);
}

// The state's own speed times its optional Float parameter: 2 with a parameter at 0.5 gives 1. A
// missing parameter or one of another type leaves the speed unscaled, without a warning. The
// animator's m_speed is not included; Step applies it to the time.
float Animator::StateSpeed(int state) const {
    const AnimatorState* s = m_controller->state(state);
    if (!s) return 0.0f;
    float v = s->speed;
    if (!s->speedParameter.empty()) {
        int i = m_controller->FindParameter(StringToHash(s->speedParameter));
        if (i >= 0 && m_controller->parameters()[static_cast<std::size_t>(i)].type == Type::Float)
            v *= ValueAt(i).f;
    }
    return v;
}

AnimatorStateInfo Animator::MakeInfo(const Playing& p) const {
    AnimatorStateInfo info;
    const AnimatorState* s = m_controller ? m_controller->state(p.state) : nullptr;
    if (!s) return info;
    info.shortNameHash = s->nameHash;
    info.fullPathHash = s->fullPathHash;
    info.normalizedTime = p.time;
    info.length = StateLength(p.state);
    info.speed = StateSpeed(p.state);
    info.loop = s->clip && s->clip->isLooping();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layerIndex*/) const {
    // Before the first step nothing has been entered, so the default state is reported as it will
    // start.
    if (!m_initialized && m_controller) return MakeInfo({m_controller->defaultState(), 0.0f});
    return MakeInfo(m_current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int /*layerIndex*/) const {
    return MakeInfo(m_next);
}

bool Animator::IsInTransition(int /*layerIndex*/) const {
    return m_next.state >= 0;
}

// ---- the step ----

void Animator::EnterState(int state, float normalizedTime) {
    auto& list = m_behaviours[static_cast<std::size_t>(state)];
    if (list.empty()) return;
    // The info is taken once, so all behaviours of the state see the same snapshot even if one of
    // them changes a parameter that drives the speed.
    AnimatorStateInfo info = MakeInfo({state, normalizedTime});
    for (std::size_t i = 0; i < list.size(); ++i)
        Guarded(this, "OnStateEnter", [&] { list[i]->OnStateEnter(*this, info, 0); });
}

void Animator::ExitState(const Playing& p) {
    auto& list = m_behaviours[static_cast<std::size_t>(p.state)];
    if (list.empty()) return;
    AnimatorStateInfo info = MakeInfo(p);
    for (std::size_t i = 0; i < list.size(); ++i)
        Guarded(this, "OnStateExit", [&] { list[i]->OnStateExit(*this, info, 0); });
}

void Animator::UpdateBehaviours(const Playing& p) {
    auto& list = m_behaviours[static_cast<std::size_t>(p.state)];
    if (list.empty()) return;
    AnimatorStateInfo info = MakeInfo(p);
    for (std::size_t i = 0; i < list.size(); ++i)
        Guarded(this, "OnStateUpdate", [&] { list[i]->OnStateUpdate(*this, info, 0); });
}

void Animator::Advance(Playing& p, float deltaTime, float& previous) {
    // Recorded before any return, because CheckTransitions needs the time before the step even
    // when the state did not move.
    previous = p.time;
    float length = StateLength(p.state);
    if (const AnimatorState* s = m_controller->state(p.state); s && !s->timeParameter.empty()) {
        // The parameter holds the pose; events pass as the value moves forward through them.
        int i = m_controller->FindParameter(StringToHash(s->timeParameter));
        if (i < 0 || m_controller->parameters()[static_cast<std::size_t>(i)].type != Type::Float) return;
        const float value = ValueAt(i).f;
        p.time = std::isfinite(value) ? std::max(0.0f, value) : 0.0f;
        // Reaching an event's time counts (an event at the very top fires when the value gets there).
        if (p.time > previous)
            FireEvents(p.state, previous * length, std::nextafter(p.time * length, HUGE_VALF));
        return;
    }
    // Playing backwards is not supported: a negative speed holds the state still.
    float seconds = std::max(0.0f, deltaTime * StateSpeed(p.state));
    if (seconds <= 0.0f) return;
    // Time is counted in passes and is not wrapped, so 2.25 means a quarter into the third pass.
    // With a 2 second clip, state speed 1.5 and 0.1 seconds, it grows by 0.15 / 2 = 0.075.
    p.time += seconds / length;
    FireEvents(p.state, previous * length, p.time * length);
}

void Animator::FireEvents(int state, float fromSeconds, float toSeconds) {
    const AnimatorState* s = m_controller->state(state);
    if (!s || !s->clip || s->clip->events().empty() || toSeconds <= fromSeconds) return;
    // Copied: a listener may swap the graph, and the clip must outlive the delivery.
    std::shared_ptr<const AnimationClip> clip = s->clip;
    const float length = std::max(clip->length(), 1e-4f);
    // An event fires when playback reaches its time: in [from, to). A loop fires it once per pass.
    auto firstPass = static_cast<long long>(std::floor(fromSeconds / length));
    auto lastPass = static_cast<long long>(std::floor(toSeconds / length));
    // The previous pass too: its event at the very end falls on this step when the last one stopped there.
    firstPass = std::max(0LL, firstPass - 1);
    // A clip played once has a single pass, though its time keeps growing past the end.
    if (!clip->isLooping()) firstPass = lastPass = 0;
    // Keeps the latest passes: when lastPass is 99, the loop starts no earlier than pass 36.
    firstPass = std::max(firstPass, lastPass - MAX_EVENT_PASSES + 1);
    for (long long pass = firstPass; pass <= lastPass; ++pass) {
        double base = static_cast<double>(pass) * length;
        for (const AnimationEvent& e : clip->events()) {
            double at = base + std::clamp(e.time, 0.0f, length);
            if (at >= fromSeconds && at < toSeconds) Deliver(e);
        }
    }
}

void Animator::Deliver(const AnimationEvent& event) {
    // Receivers are collected before any is called, so the component list is not being walked
    // while listeners run.
    std::vector<IAnimationEventReceiver*> receivers;
    for (const auto& c : gameObject()->components())
        if (c->enabled() && !c->IsDestroying())
            if (auto* r = dynamic_cast<IAnimationEventReceiver*>(c.get())) receivers.push_back(r);
    for (IAnimationEventReceiver* r : receivers)
        r->OnAnimationEvent(event);
    onEvent(event);
}

// All conditions must hold, and a transition without conditions passes at once. An unknown
// parameter fails the whole transition.
bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        // A zero hash means it was not filled in, so it is computed from the name.
        int hash = c.parameterHash ? c.parameterHash : StringToHash(c.parameter);
        int index = m_controller->FindParameter(hash);
        if (index < 0) {
            WarnOnce(hash, Log::Cat("Animator '", Owner(), "': a transition tests unknown parameter '",
                                    c.parameter, "'"));
            return false;
        }
        const AnimatorControllerParameter& p = m_controller->parameters()[static_cast<std::size_t>(index)];
        const Value v = ValueAt(index);
        // Bools and triggers become 1 or 0, so each mode works with each parameter type.
        float number =
            p.type == Type::Float ? v.f : (p.type == Type::Int ? static_cast<float>(v.i) : (v.b ? 1.f : 0.f));
        bool holds = false;
        switch (c.mode) {
        case AnimatorConditionMode::If:
            holds = number != 0.0f;
            break;
        case AnimatorConditionMode::IfNot:
            holds = number == 0.0f;
            break;
        case AnimatorConditionMode::Greater:
            holds = number > c.threshold;
            break;
        case AnimatorConditionMode::Less:
            holds = number < c.threshold;
            break;
        case AnimatorConditionMode::Equals:
            // Integers are compared as integers because a float cannot hold every large one:
            // 16777217 would turn into 16777216 and match the wrong threshold.
            holds = p.type == Type::Int ? v.i == static_cast<int>(std::lround(c.threshold))
                                        : number == c.threshold;
            break;
        case AnimatorConditionMode::NotEqual:
            holds = p.type == Type::Int ? v.i != static_cast<int>(std::lround(c.threshold))
                                        : number != c.threshold;
            break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorStateTransition& t, float previousTime) const {
    if (!t.hasExitTime) return true;
    // Unwrapped time is compared, so on a loop an exit time of 2.5 means two and a half passes.
    float now = m_current.time;
    const AnimatorState* s = m_controller->state(m_current.state);
    bool loop = s && s->clip && s->clip->isLooping();
    // Past the end of a pass (or of a clip played once) the exit time stays reached.
    if (t.exitTime >= 1.0f || !loop) return now >= t.exitTime;
    // A fractional exit time on a loop comes round each pass and counts only on the step that passes it.
    return std::floor(now - t.exitTime) > std::floor(previousTime - t.exitTime);
}

// Any-state transitions come before the state's own, and within each list the first match wins, so
// the order in the controller is the priority.
void Animator::CheckTransitions(float previousTime) {
    const AnimatorStateTransition* chosen = nullptr;
    for (const auto& t : m_controller->anyStateTransitions()) {
        if (t.destination == m_current.state && !t.canTransitionToSelf) continue;
        if (ConditionsHold(t) && ExitTimeReached(t, previousTime)) {
            chosen = &t;
            break;
        }
    }
    if (!chosen) {
        for (const auto& t : m_controller->state(m_current.state)->transitions) {
            if (ConditionsHold(t) && ExitTimeReached(t, previousTime)) {
                chosen = &t;
                break;
            }
        }
    }
    if (chosen) Take(*chosen);
}

void Animator::Take(const AnimatorStateTransition& t) {
    // Triggers are used up before any state callback runs, so one set again inside OnStateEnter
    // survives for a later transition. Bools keep their value.
    for (const AnimatorCondition& c : t.conditions) {
        int index =
            m_controller->FindParameter(c.parameterHash ? c.parameterHash : StringToHash(c.parameter));
        if (index >= 0 && m_controller->parameters()[static_cast<std::size_t>(index)].type == Type::Trigger)
            m_values[static_cast<std::size_t>(index)].b = false;
    }
    if (!m_controller->state(t.destination)) return;
    // An instant change exits the old state before entering the new one. With a fade the
    // destination is entered here and the source is exited only when Step finishes the fade.
    if (t.duration <= 0.0f) {
        ExitState(m_current);
        m_current = {t.destination, t.offset};
        EnterState(t.destination, t.offset);
        return;
    }
    m_next = {t.destination, t.offset};
    m_fadeElapsed = 0.0f;
    // Positive at this point, which Step relies on when it divides by it for the blend weight.
    m_fadeDuration = t.duration;
    EnterState(t.destination, t.offset);
}

void Animator::Sample(const Playing& p, float weight) {
    const AnimatorState* s = m_controller->state(p.state);
    if (!s || !s->clip || s->clip->curves().empty()) return;
    auto& binding = m_bindings[static_cast<std::size_t>(p.state)];
    // Paths are resolved against the object tree as it is at the first sample and then kept, so
    // later changes to the tree need a Rebind to be picked up.
    if (!binding) {
        binding = std::make_unique<AnimationClipBinding>();
        binding->Bind(*s->clip, *transform(), gameObject()->name());
    }
    float length = std::max(s->clip->length(), 1e-4f);
    // A loop uses the fraction of its time: 2.25 passes of a 2 second clip sample 0.5 seconds. A
    // clip played once holds its last pose.
    float t = s->clip->isLooping() ? p.time - std::floor(p.time) : std::min(p.time, 1.0f);
    binding->Apply(t * length, weight);
}

void Animator::Step(float deltaTime) {
    // The m_stepping test also stops a callback from starting a step inside this one.
    if (!m_controller || m_controller->stateCount() == 0 || m_stepping) return;
    std::shared_ptr<const AnimatorController> keep = m_controller; // a listener may drop the last reference
    Resync();
    m_stepping = true;
    if (!m_initialized) {
        m_initialized = true;
        m_current = {m_controller->defaultState(), 0.0f};
        EnterState(m_current.state, 0.0f);
    }
    // The default state is entered first even when a Play was queued before the first step, so its
    // behaviours get an enter and an exit. A Play made while the default state is being entered is
    // taken here; one made later in the step waits for the next.
    if (m_pendingPlay >= 0 && !m_pendingSwap) {
        Playing target{std::exchange(m_pendingPlay, -1), m_pendingPlayTime};
        // During a fade both states have been entered, so both must be exited.
        if (m_next.state >= 0) {
            ExitState(m_next);
            m_next = {};
        }
        ExitState(m_current);
        m_current = target;
        EnterState(target.state, target.time);
    }
    // A negative speed gives a negative dt and so freezes playback just as 0 does. A queued Play
    // has already been handled and the pose is still written below, so both work while frozen.
    float dt = std::max(0.0f, deltaTime) * m_speed;
    if (dt > 0.0f && !m_pendingSwap) {
        float previous = 0.0f, ignored = 0.0f;
        Advance(m_current, dt, previous);
        if (m_next.state >= 0) {
            Advance(m_next, dt, ignored);
            // The fade runs on the animator's time, unaffected by the speeds of the two states.
            m_fadeElapsed += dt;
        }
        UpdateBehaviours(m_current);
        if (m_next.state >= 0) UpdateBehaviours(m_next);
        // No transition is tested while a fade runs, nor on the step that ends it; the new state
        // gets its first test on the following step.
        if (m_next.state >= 0) {
            if (m_fadeElapsed >= m_fadeDuration) {
                ExitState(m_current);
                // The destination had its OnStateEnter when the fade began, so it is only moved
                // over and keeps its time.
                m_current = std::exchange(m_next, {});
            }
        } else if (!m_pendingSwap) {
            CheckTransitions(previous);
        }
    }
    // With a swap pending the old graph writes no pose; the new graph writes its first on the next
    // step.
    if (!m_pendingSwap) {
        // Order matters: the current state is written in full, then the next is blended over it.
        // At 0.1 of a 0.4 second fade the result is a quarter next and three quarters current. A
        // fade begun in this step has weight 0.
        Sample(m_current, 1.0f);
        if (m_next.state >= 0) Sample(m_next, std::clamp(m_fadeElapsed / m_fadeDuration, 0.0f, 1.0f));
    }
    m_stepping = false;
    if (m_pendingSwap) {
        m_pendingSwap = false;
        m_controller = std::move(m_swapTo);
        ResetRuntime();
    }
}

// ---- the frame ----

void Animator::OnEnable() {
    // Coming back on starts over from the default state; parameter values are kept.
    m_initialized = false;
    // No OnStateExit is sent for the state dropped here. A Play queued while disabled is kept and
    // takes effect on the first step.
    m_current = {};
    m_next = {};
    Register();
}

void Animator::OnDisable() {
    Unregister();
}

void Animator::OnDestroy() {
    Unregister();
}

void Animator::Register() {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return;
    // m_system doubles as the registered flag, so enabling twice does not add the animator twice.
    // Without a current engine it stays unregistered and can still be driven by calling Step.
    if (!m_system) {
        m_system = &engine->GetSystem<AnimationSystem>();
        m_system->Add(this);
    }
}

// May be called repeatedly: disabling, destroying and the destructor all come here, because the
// system holds a plain pointer that must not outlive the animator.
void Animator::Unregister() {
    if (m_system) m_system->Remove(this);
    m_system = nullptr;
}

} // namespace zorbel
