/*
 * Runs chains of coroutines in which a parent waits for a child. A co_await on a time, frame count
 * or condition stores a wait in the suspending routine's promise, turning relative values into
 * absolute ones. Ready tests the wait of the innermost routine, and Step resumes that routine and
 * passes control up the chain as children finish. Links run only from parent to child, so both
 * start at the root handle and walk down.
 */
#include "engine/Routine.h"

#include <exception>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace zorbel {

void Routine::promise_type::unhandled_exception() {
    // A failing routine ends; the rest of the game goes on.
    try {
        // Rethrown to learn its type. As nothing escapes from here, the routine reaches its final
        // suspend point and an awaiting parent carries on as after a normal end.
        throw;
    } catch (const std::exception& e) {
        Log::Error(Log::Cat("Routine ended by an exception: ", e.what()));
    } catch (...) {
        Log::Error("Routine ended by an exception");
    }
}

bool Routine::await_suspend(Handle parent) {
    // Taken over from this Routine, whose destructor would otherwise destroy the child while it is
    // still suspended.
    Handle child = std::exchange(m_handle, {});
    child.resume();
    if (child.done()) {
        child.destroy();
        return false; // the child finished in one go: the parent carries on at once
    }
    parent.promise().child = child;
    parent.promise().wait = Wait{Wait::Kind::Child};
    return true;
}

namespace {
Routine::Handle Innermost(Routine::Handle h, Routine::Handle* parent) {
    *parent = {};
    while (h.promise().child) {
        *parent = h;
        h = h.promise().child;
    }
    return h;
}
} // namespace

namespace {

Routine::Handle ParentOf(Routine::Handle root, Routine::Handle h) {
    for (Routine::Handle c = root; c && c != h; c = c.promise().child)
        if (c.promise().child == h) return c;
    return {};
}
} // namespace

bool Routine::Step(Handle root) {
    Handle parent;
    Handle h = Innermost(root, &parent);
    h.promise().wait = {};
    h.resume();
    // A finished child hands control straight back to the routine that awaited it.
    while (h.done() && parent) {
        // Freed and unlinked before the parent resumes, because the parent may at once await
        // another routine and fill child again. If A awaits B and B awaits C, the end of C resumes
        // B, and should B end too, A resumes in the same Step.
        parent.promise().child.destroy();
        parent.promise().child = {};
        parent.promise().wait = {};
        parent.resume();
        h = parent;
        parent = ParentOf(root, h);
    }
    return !root.done();
}

bool Routine::Ready(Handle root, bool endOfFramePhase) {
    Handle parent;
    Handle h = Innermost(root, &parent);
    const promise_type& p = h.promise();
    const TimeState& t = Engine::Current().time();
    // Keeps a zero-length wait, or a condition that already holds, from resuming the routine in
    // the frame that suspended it.
    bool laterFrame = t.frameCount > p.suspendedFrame;
    switch (p.wait.kind) {
    case Wait::Kind::EndOfFrame:
        return endOfFramePhase && t.frameCount >= p.wait.frame;
    case Wait::Kind::None:
        // A routine that has not started yet has this wait, so its first step runs in the ordinary
        // routine phase.
        return !endOfFramePhase;
    case Wait::Kind::ScaledTime:
        return !endOfFramePhase && laterFrame && t.time >= p.wait.until;
    case Wait::Kind::RealTime:
        return !endOfFramePhase && laterFrame && t.realtime >= p.wait.until;
    case Wait::Kind::Frames:
        return !endOfFramePhase && t.frameCount >= p.wait.frame;
    case Wait::Kind::Until:
        return !endOfFramePhase && laterFrame && p.wait.predicate && p.wait.predicate();
    case Wait::Kind::Child:
        return false;
    }
    return false;
}

void routine_detail::WaitAwaiter::await_suspend(Routine::Handle handle) {
    const Engine& engine = Engine::Current();
    const TimeState& t = engine.time();
    auto& promise = handle.promise();
    promise.suspendedFrame = t.frameCount;
    promise.wait = std::move(wait);
    switch (promise.wait.kind) {
    case Routine::Wait::Kind::ScaledTime:
        // The duration becomes a clock value: 0.5 seconds awaited at time 10 gives 10.5.
        promise.wait.until += t.time;
        break;
    case Routine::Wait::Kind::RealTime:
        promise.wait.until += t.realtime;
        break;
    case Routine::Wait::Kind::Frames:
        promise.wait.frame += t.frameCount;
        break;
    case Routine::Wait::Kind::EndOfFrame:
        // Already past this frame's end-of-frame step (or outside a frame): the next frame's.
        promise.wait.frame = t.frameCount + (engine.m_phase == Engine::Phase::EndOfFrame ||
                                                     engine.m_phase == Engine::Phase::Idle
                                                 ? 1
                                                 : 0);
        break;
    default:
        break;
    }
}

using routine_detail::WaitAwaiter;

WaitAwaiter WaitForSeconds(float seconds) {
    return {Routine::Wait{Routine::Wait::Kind::ScaledTime, static_cast<double>(seconds)}};
}

WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return {Routine::Wait{Routine::Wait::Kind::RealTime, static_cast<double>(seconds)}};
}

WaitAwaiter WaitFrames(int frames) {
    Routine::Wait w{Routine::Wait::Kind::Frames};
    // Zero and negative counts become 1; a negative one cast to unsigned would give a huge frame
    // number.
    w.frame = static_cast<std::uint64_t>(frames < 1 ? 1 : frames);
    return {std::move(w)};
}

WaitAwaiter WaitForEndOfFrame() { return {Routine::Wait{Routine::Wait::Kind::EndOfFrame}}; }

WaitAwaiter WaitUntil(std::function<bool()> condition) {
    Routine::Wait w{Routine::Wait::Kind::Until};
    w.predicate = std::move(condition);
    return {std::move(w)};
}

WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return WaitUntil([c = std::move(condition)] { return !c(); });
}

} // namespace zorbel
