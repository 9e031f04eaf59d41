#pragma once

#include <string>

#include "core/DeathCause.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "hud/RiderLink.h"
#include "rider/PlayerWilly.h"
#include "scoring/MoneyManager.h"
#include "ui/text/AtlasText.h"

namespace zorbel::NewGameUI {

/// The canvas HUD's controller: the clock (red in the last ten seconds), the coins against the goal, the
/// wheelie bar, and the tilt sensitivity the pause canvas's slider edits; and the race's pages on canvases of
/// its own scene: the pause canvas (back key, lost focus), the death and time-over canvases' actions and the
/// game-over page after a death (no resurrection offer), the level's end, and the actions its buttons are
/// bound to. It puts the race into its countdown when it comes with the race, but never a race that is
/// already under way.
class InGameUI : public Component {
public:
    /// Seconds between refreshes of the clock and the coins.
    static constexpr float REFRESH_PERIOD = 0.02f;
    /// Time left below which the clock turns red, for the rest of the race.
    static constexpr float RED_BELOW = 10.0f;

    Ref<GameObject> controlsCanvas;
    Ref<GameObject> pauseCanvas;
    Ref<GameObject> deadCanvas;
    Ref<GameObject> timeOverCanvas;
    float deadCanvasDelay = 3.0f;
    Ref<AtlasText> time;
    Ref<AtlasText> money;
    Ref<Image> willy;
    Ref<Image> willyEmptyBar;
    Ref<Slider> sensibilitySlider;
    Color redTime = Color::red;

    /// The stored tilt sensitivity.
    static float Sensibility();
    static void SetSensibility(float value);

    /// The clock's text for a time left: "mm:ss:t".
    static std::string ClockText(float timeLeft);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool paused) override;

    /// Pauses a running race on the pause canvas: status Paused, the pause music, the rider held, the
    /// controls out of reach of touches.
    void PauseGame();
    /// Back to the race from the pause canvas.
    void OnReturnGame();

    // Actions the canvases' buttons are bound to.
    void OnConfig();
    void OnConfirmExit();
    void OnDeadMenu();
    void OnStatsMenu();
    void OnConfirmCancel();
    void OnConfigExit();
    void OnDeadRestart();
    void OnStatsContinue();
    void OpenTutorial();
    void OnPause();
    /// Leaving the race asks first: the level map, the garage, a restart.
    void OnPauseLevels();
    void OnPauseStore();
    void OnPauseRestart();

private:
    void PlayerDied(DeathCause cause);
    void LevelDone();
    Routine Dead(DeathCause cause);
    void SetControlsTouchable(bool touchable);
    void ShowPauseCanvas(bool shown);

    Routine Refresh();
    void WriteTexts();
    void OnSlider(float value) { SetSensibility(value); }

    RiderLink<MoneyManager> m_money;
    RiderLink<PlayerWilly> m_willy;
    std::string m_objectiveMoney;
    std::string m_shownTime;
    std::string m_shownMoney;
    bool m_red = false;
    bool m_levelDone = false; // one race, one record
};

} // namespace zorbel::NewGameUI
