#pragma once

#include <string>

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

/// The canvas HUD's controller, as far as the display goes: the clock (red in the last ten seconds), the
/// coins against the goal, the wheelie bar, and the tilt sensitivity the pause canvas's slider edits. It puts
/// the race into its countdown when it comes with the race, but never a race that is already under way.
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

private:
    Routine Refresh();
    void WriteTexts();
    void OnSlider(float value) { SetSensibility(value); }

    RiderLink<MoneyManager> m_money;
    RiderLink<PlayerWilly> m_willy;
    std::string m_objectiveMoney;
    std::string m_shownTime;
    std::string m_shownMoney;
    bool m_red = false;
};

} // namespace zorbel::NewGameUI
