/*
 * Counts down to an automatic start while showing the time left; a click and the timer both end in
 * Press, which closes the shop stage and then starts the race.
 */
#include "flow/LoadingPlayButton.h"

#include "core/GameAudio.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "flow/LevelManager.h"
#include "flow/PreRaceShop.h"

namespace zorbel {

void LoadingPlayButton::OnEnable() {
    m_time = autoStartTime;
    m_isEnable = false;
    StartRoutine(AutoStart());
}

Routine LoadingPlayButton::AutoStart() {
    co_await WaitFrames(WAIT_FRAMES);
    m_isEnable = true;
    co_await WaitForSeconds(autoStartTime);
    Press();
}

void LoadingPlayButton::Update() {
    FButton::Update();
    if (!m_isEnable) return;
    m_time -= Time::unscaledDeltaTime();
    // With 3 seconds set and 1.5 left the bar is half full; a zero setting skips the division.
    if (Image* fill = bar.Get()) fill->SetFillAmount(autoStartTime > 0.0f ? m_time / autoStartTime : 0.0f);
}

void LoadingPlayButton::Press() {
    if (m_pressed) return; // a click and the automatic start in the same moment start one race
    m_pressed = true;
    StopAllRoutines();
    m_isEnable = false;
    GameAudio::Current().PlayMusicEvent("Level");
    PreRaceShop::Current().StartRace();
    LevelManager::LoadInGame();
}

} // namespace zorbel
