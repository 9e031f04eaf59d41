/*
 * Runs the race HUD: Awake sets the countdown and subscribes to the death and level-done events,
 * Start writes the texts and begins the routine that rewrites them, and Update handles the back
 * key and the wheelie bar. Game's status steers it: losing focus pauses only a race in Playing, a
 * death leads to the game-over page, and the finish is taken once. Page changes go through
 * LevelFlow, while the pause canvas is shown and hidden here.
 */
#include "hud/NewGameUI/InGameUI.h"

#include <cmath>
#include <cstdint>

#include "core/Game.h"
#include "core/GameAudio.h"
#include "core/GameServices.h"
#include "core/Hermes.h"
#include "core/LevelFlow.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "progress/GamePrefs.h"
#include "rider/Player.h"
#include "ui/text/CompositeFormat.h"

namespace zorbel::NewGameUI {

namespace {
// Statuses of a race under way: a HUD that arrives late must leave them be, or nothing would end the
// countdown it started.
bool RaceUnderWay(GameStatus status) {
    return status == GameStatus::Playing || status == GameStatus::Paused || status == GameStatus::Dead ||
           status == GameStatus::LevelDone;
}
} // namespace

float InGameUI::Sensibility() {
    return GamePrefs::Sensibility();
}

void InGameUI::SetSensibility(float value) {
    GamePrefs::SetSensibility(value);
}

// Works in whole milliseconds so that the digits agree: 75.25 s becomes 75250, giving 1 minute, 15
// seconds and 2 tenths, "01:15:2". Zero, negative and non-finite times read "00:00:0", and the
// minutes wrap at 60.
std::string InGameUI::ClockText(float timeLeft) {
    const double ms = std::isfinite(timeLeft) && timeLeft > 0.0f ? std::round(timeLeft * 1000.0) : 0.0;
    const auto total = static_cast<std::int64_t>(ms);
    char buffer[32];
    return std::string(buffer, CompositeFormat::Format(buffer, "{0:D2}:{1:D2}:{2:D1}", total / 60000 % 60,
                                                       total / 1000 % 60, total % 1000 / 100));
}

void InGameUI::Awake() {
    if (Slider* slider = sensibilitySlider.Get()) {
        // Set without notifying, so showing the stored value does not write it straight back
        // through OnSlider.
        slider->SetValueWithoutNotify(Sensibility());
        Keep(slider->onValueChanged.Subscribe(Delegate<float>::From<&InGameUI::OnSlider>(this)));
    }
    if (!RaceUnderWay(Game::Status())) Game::SetStatus(GameStatus::CountDown);
    Keep(Hermes::Subscribe<DeathCause>(HermesEvent::PlayerDied,
                                       Hermes::CallbackT<DeathCause>::From<&InGameUI::PlayerDied>(this)));
    Keep(Hermes::Subscribe(HermesEvent::LevelDone, Hermes::Callback::From<&InGameUI::LevelDone>(this)));
}

// Clears what may be left on: the banner of a pause that was never resumed, and the mute set by
// PlayerDied, which nothing else here lifts.
void InGameUI::OnDestroy() {
    GameServices::Current().ShowBanner(false);
    GameAudio::Current().UnMuteSFX();
}

void InGameUI::Start() {
    // Must precede WriteTexts, which appends it: 12 coins of a goal of 50 show as "12/50". The
    // goal is read once per HUD.
    m_objectiveMoney = "/" + std::to_string(LevelFlow::Current().CurrentLevel().minCoins);
    WriteTexts();
    StartRoutine(Refresh());
}

void InGameUI::WriteTexts() {
    const float left = Game::TimeElapsed();
    if (AtlasText* clock = time.Get()) {
        if (!m_red && left < RED_BELOW) {
            m_red = true;
            clock->SetColor(redTime);
        }
        // The routine comes round every 0.02 s while the text changes only with the tenths, so
        // comparing first spares needless rebuilds of the label.
        std::string text = ClockText(left);
        if (text != m_shownTime) {
            m_shownTime = text;
            clock->text = std::move(text);
            clock->RefreshText();
        }
    }
    if (AtlasText* coins = money.Get()) {
        const MoneyManager* manager = m_money.Get();
        std::string text = std::to_string(manager ? manager->MoneyInGame() : 0u) + m_objectiveMoney;
        if (text != m_shownMoney) {
            m_shownMoney = text;
            coins->text = std::move(text);
            coins->RefreshText();
        }
    }
}

Routine InGameUI::Refresh() {
    for (;;) {
        co_await WaitForSeconds(REFRESH_PERIOD);
        WriteTexts();
    }
}

void InGameUI::Update() {
    // One press does one thing: it opens the pause page from a running race, or resumes from a
    // visible pause canvas. In any other state, such as the countdown or a pause whose canvas is
    // hidden, the key is ignored here.
    if (Input::GetBackKeyDown()) {
        if (Game::Status() == GameStatus::Playing)
            LevelFlow::Current().LoadPause();
        else if (Game::Status() == GameStatus::Paused && pauseCanvas && pauseCanvas->activeSelf())
            OnReturnGame();
    }
    const PlayerWilly* wheelie = m_willy.Get();
    const float magnitude = wheelie ? wheelie->Magnitude() : 0.0f;
    if (Image* bar = willy.Get(); bar && bar->fillAmount() != magnitude) bar->SetFillAmount(magnitude);
    if (Image* empty = willyEmptyBar.Get(); empty && empty->enabled() != (magnitude != 0.0f))
        empty->SetEnabled(magnitude != 0.0f);
}

// ---- the pause canvas ----

void InGameUI::OnApplicationFocus(bool focus) {
    // Focus and pause callbacks may both arrive for one interruption; the first sets Paused, so
    // the second finds no Playing race and does nothing.
    if (!focus && Game::Status() == GameStatus::Playing) PauseGame();
}

void InGameUI::OnApplicationPause(bool paused) {
    if (paused && Game::Status() == GameStatus::Playing) PauseGame();
}

// Does not test the status itself; the two callers above make sure a race is running. OnReturnGame
// takes back the status, rider sounds, canvas, controls and banner set here.
void InGameUI::PauseGame() {
    GameServices::Current().ShowBanner(true);
    Game::SetStatus(GameStatus::Paused);
    GameAudio::Current().PlayMusicEvent("Pause");
    GameAudio::Current().PauseRiderSounds(true);
    ShowPauseCanvas(true);
    SetControlsTouchable(false);
}

void InGameUI::OnReturnGame() {
    Game::SetStatus(GameStatus::Playing);
    GameAudio::Current().PauseRiderSounds(false);
    ShowPauseCanvas(false);
    SetControlsTouchable(true);
    GameServices::Current().ShowBanner(false);
}

void InGameUI::ShowPauseCanvas(bool shown) {
    GameObject* canvas = pauseCanvas.Get();
    if (!canvas) return;
    canvas->SetActive(shown);
    if (!shown) return;
    // Whatever faded it last, the page shows whole.
    for (Graphic* graphic : canvas->GetComponentsInChildren<Graphic>(true)) {
        Color color = graphic->color();
        color.a = 1.0f;
        graphic->SetColor(color);
    }
}

void InGameUI::SetControlsTouchable(bool touchable) {
    if (GameObject* canvas = controlsCanvas.Get())
        for (Graphic* graphic : canvas->GetComponentsInChildren<Graphic>(true))
            if (dynamic_cast<Image*>(graphic) || dynamic_cast<Text*>(graphic))
                graphic->SetRaycastTarget(touchable);
}

// ---- death and the level's end ----

void InGameUI::PlayerDied(DeathCause cause) {
    const Player* rider = Player::instance;
    GameServices::DeathReport report;
    report.levelName = LevelFlow::Current().CurrentLevel().levelName;
    report.cause = cause;
    report.motorcycle = rider ? rider->gameObject()->name() : std::string();
    report.characterSkin = GamePrefs::GetCharacterSkin(GamePrefs::Character()) != 0;
    report.motorcycleIndex = static_cast<int>(GamePrefs::SelectedShip());
    report.time = Game::transcurrentTime;
    GameServices::Current().ReportDeath(report);
    GameAudio::Current().MuteSFX();
    StartRoutine(Dead(cause));
}

Routine InGameUI::Dead(DeathCause cause) {
    // A timeout goes to its page at once; other deaths wait `deadCanvasDelay`, 3 seconds unless
    // set otherwise.
    if (cause != DeathCause::Timeout) co_await WaitForSeconds(deadCanvasDelay);
    // A fall off the road has no page of its own: it ends on the health page, never in a race stuck dead.
    LevelFlow::Current().LoadGameOver(cause == DeathCause::Timeout ? DeathCause::Timeout
                                                                   : DeathCause::ZeroHealth);
}

void InGameUI::LevelDone() {
    if (m_levelDone) return; // a second finish trigger: one race, one record
    m_levelDone = true;
    // With the status changed, losing focus no longer pauses and a HUD waking late does not
    // restart the countdown.
    Game::SetStatus(GameStatus::LevelDone);
    LevelFlow::Current().FinishLevel(true);
    // The group hides the HUD without deactivating it; blocksRaycasts goes off too, since an
    // invisible group would still take touches.
    if (CanvasGroup* group = GetComponentInChildren<CanvasGroup>(true)) {
        group->alpha = 0.0f;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
}

// ---- the canvases' actions ----

void InGameUI::OnConfig() {
    LevelFlow::Current().LoadConfiguration();
}
void InGameUI::OnConfirmExit() {
    LevelFlow::Current().LoadLevelSelected();
}
void InGameUI::OnDeadMenu() {
    LevelFlow::Current().LoadLevelSelected();
}
void InGameUI::OnStatsMenu() {
    LevelFlow::Current().LoadLevelSelected();
}
// The status is left as it was, so a paused race stays paused when its canvas comes back.
void InGameUI::OnConfirmCancel() {
    ShowPauseCanvas(true);
}
void InGameUI::OnConfigExit() {
    ShowPauseCanvas(true);
}
void InGameUI::OnDeadRestart() {
    LevelFlow::Current().ReloadLevel();
}
void InGameUI::OnStatsContinue() {
    LevelFlow::Current().LoadNextLevel();
}
void InGameUI::OpenTutorial() {
    LevelFlow::Current().LoadTutorial();
}
void InGameUI::OnPause() {
    LevelFlow::Current().LoadPause();
}

void InGameUI::OnPauseLevels() {
    // The action captures nothing and looks LevelFlow up again when it runs, so it does not depend
    // on this HUD still existing.
    LevelFlow::Current().Confirm([] { LevelFlow::Current().LoadLevelSelected(); });
}
void InGameUI::OnPauseStore() {
    LevelFlow::Current().Confirm([] { LevelFlow::Current().LoadStore(); });
}
void InGameUI::OnPauseRestart() {
    // A restart goes through the pre-race page like every other, so the race is set up again whole.
    LevelFlow::Current().Confirm([] { LevelFlow::Current().ReloadLevel(); });
}

} // namespace zorbel::NewGameUI
