#include "core/Game.h"

#include "core/Hermes.h"
#include "core/LevelFlow.h"
#include "core/RaceState.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace zorbel {

void Game::Awake() {
    RaceScene::Set(gameObject()->scene());
    s_timeElapsed = static_cast<float>(LevelFlow::Current().CurrentLevel().maxTime);
    transcurrentTime = 0.0f;
    m_countDownIsActive = false;
}

void Game::OnDestroy() {
    if (RaceScene::Current() == gameObject()->scene()) RaceScene::Set(nullptr);
}

void Game::Update() {
    if (!isPlaying()) return;
    // The clock runs on real time so nothing that touches the time scale could stretch a race.
    float dt = Time::unscaledDeltaTime();
    s_timeElapsed -= dt;
    transcurrentTime += dt;
    if (s_timeElapsed < 10.0f && !m_countDownIsActive) {
        LevelFlow::Current().LoadCountDownTime();
        m_countDownIsActive = true;
    }
    if (s_timeElapsed <= 0.0f) Hermes::Broadcast(HermesEvent::TimeOut);
}

} // namespace zorbel
