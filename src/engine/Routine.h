#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace zorbel {

/// A deferred routine: a coroutine that waits on time, frames or conditions between its steps.
///
///     Routine Blink() {
///         m_light->SetEnabled(false);
///         co_await WaitForSeconds(0.5f);
///         m_light->SetEnabled(true);
///     }
///     ...
///     m_blink = StartRoutine(Blink());
///
/// A routine belongs to the component that started it and is destroyed, without running its remaining steps,
/// when that component's object turns inactive or is destroyed, or when it is stopped. A routine may
/// `co_await` another routine, which then runs to its end before the first goes on.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// What a suspended routine waits for.
    struct Wait {
        enum class Kind : std::uint8_t { None, ScaledTime, RealTime, Frames, EndOfFrame, Until, Child };
        Kind kind = Kind::None;
        double until = 0.0;             // ScaledTime / RealTime: the clock value to reach
        std::uint64_t frame = 0;        // Frames: first frame that may resume; EndOfFrame: the frame
        std::function<bool()> predicate = {}; // Until
    };

    struct promise_type {
        Wait wait;
        Handle child; // a routine this one is awaiting; owned
        std::uint64_t suspendedFrame = 0;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        ~promise_type() {
            if (child) child.destroy();
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (m_handle) m_handle.destroy();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (m_handle) m_handle.destroy();
    }

    bool Valid() const { return static_cast<bool>(m_handle); }
    Handle Release() { return std::exchange(m_handle, {}); }

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !m_handle; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

    /// Resumes the innermost routine of the chain once; true while the routine has steps left.
    static bool Step(Handle handle);
    /// True when the innermost routine's wait is over in the current phase.
    static bool Ready(Handle handle, bool endOfFramePhase);

private:
    explicit Routine(Handle handle) : m_handle(handle) {}
    Handle m_handle;
};

/// Names a running routine so it can be stopped; stays valid (and harmless) after the routine has ended.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace routine_detail {
/// An awaitable that records a wait in the suspending routine's promise.
struct WaitAwaiter {
    Routine::Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};
} // namespace routine_detail

/// Waits `seconds` of scaled game time (at least until the next frame).
routine_detail::WaitAwaiter WaitForSeconds(float seconds);
/// Waits `seconds` of real time, unaffected by the time scale.
routine_detail::WaitAwaiter WaitForSecondsRealtime(float seconds);
/// Waits `frames` frames; 1 resumes in the next frame's routine phase.
routine_detail::WaitAwaiter WaitFrames(int frames);
/// Waits one frame.
inline routine_detail::WaitAwaiter NextFrame() { return WaitFrames(1); }
/// Waits until the end of the current frame, after everything has been updated.
routine_detail::WaitAwaiter WaitForEndOfFrame();
/// Waits until the condition holds; checked once a frame in the routine phase.
routine_detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
/// Waits while the condition holds.
routine_detail::WaitAwaiter WaitWhile(std::function<bool()> condition);

} // namespace zorbel
