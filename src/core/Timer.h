#pragma once

#include "engine/Delegate.h"

namespace zorbel {

/// A count-up timer that fires `onEvent` after a period, once (stopping itself) or repeatedly.
/// Its owner calls Update once a frame. A new timer is stopped until Start.
class Timer {
public:
    Timer(float time, bool finishPause) : m_endTime(time), m_finishPause(finishPause) {}

    bool IsActive() const { return !m_pause; }
    void Start() {
        m_time = 0.0f;
        m_pause = false;
    }
    void Stop() {
        m_time = 0.0f;
        m_pause = true;
    }
    void Reset() { m_time = 0.0f; }
    /// Stops without losing the time gathered so far.
    void Pause() { m_pause = true; }
    void SetTime(float time) { m_endTime = time; }

    /// Advances by `deltaTime` seconds; a negative value means the frame's real elapsed time.
    void Update(float deltaTime);

    float time() const { return m_time; }
    float endTime() const { return m_endTime; }

    Event<> onEvent;

private:
    float m_time = 0.0f;
    float m_endTime;
    bool m_pause = true;
    bool m_finishPause;
};

} // namespace zorbel
