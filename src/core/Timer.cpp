#include "core/Timer.h"

#include "engine/Time.h"

namespace zorbel {

void Timer::Update(float deltaTime) {
    if (m_pause) return;
    if (deltaTime < 0.0f) deltaTime = Time::unscaledDeltaTime();
    m_time += deltaTime;
    if (m_time > m_endTime) {
        onEvent.Invoke();
        if (m_finishPause) m_pause = true;
        // No remainder carries over: a repeating timer starts its next period from zero.
        m_time = 0.0f;
    }
}

} // namespace zorbel
