/*
 * Answers questions about time from the TimeState of the current engine, looked up anew on each
 * call, and changes nothing itself. Inside a fixed step, time() and both delta times switch to the
 * values of the fixed clock.
 */
#include "engine/Time.h"

#include "engine/Engine.h"

namespace zorbel {

namespace {
const TimeState& State() { return Engine::Current().time(); }
} // namespace

float Time::deltaTime() {
    const TimeState& t = State();
    return t.inFixedStep ? TimeState::FIXED_DELTA_TIME : t.deltaTime;
}
float Time::unscaledDeltaTime() {
    const TimeState& t = State();
    return t.inFixedStep ? TimeState::FIXED_DELTA_TIME : t.unscaledDeltaTime;
}
float Time::time() {
    const TimeState& t = State();
    // Held as double and narrowed on return: past 65536 s, neighbouring floats lie 1/128 s apart.
    return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
double Time::realtimeSinceStartup() { return State().realtime; }
float Time::fixedDeltaTime() { return TimeState::FIXED_DELTA_TIME; }
float Time::fixedTime() { return static_cast<float>(State().fixedTime); }
float Time::timeScale() { return State().timeScale; }
float Time::maximumDeltaTime() { return TimeState::MAXIMUM_DELTA_TIME; }
std::uint64_t Time::frameCount() { return State().frameCount; }
bool Time::inFixedTimeStep() { return State().inFixedStep; }

} // namespace zorbel
