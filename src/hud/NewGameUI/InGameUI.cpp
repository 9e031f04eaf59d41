#include "hud/NewGameUI/InGameUI.h"

#include <cmath>
#include <cstdint>

#include "core/Game.h"
#include "core/LevelFlow.h"
#include "progress/GamePrefs.h"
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

std::string InGameUI::ClockText(float timeLeft) {
    const double ms = std::isfinite(timeLeft) && timeLeft > 0.0f ? std::round(timeLeft * 1000.0) : 0.0;
    const auto total = static_cast<std::int64_t>(ms);
    char buffer[32];
    return std::string(buffer, CompositeFormat::Format(buffer, "{0:D2}:{1:D2}:{2:D1}", total / 60000 % 60,
                                                       total / 1000 % 60, total % 1000 / 100));
}

void InGameUI::Awake() {
    if (Slider* slider = sensibilitySlider.Get()) {
        slider->SetValueWithoutNotify(Sensibility());
        Keep(slider->onValueChanged.Subscribe(Delegate<float>::From<&InGameUI::OnSlider>(this)));
    }
    if (!RaceUnderWay(Game::Status())) Game::SetStatus(GameStatus::CountDown);
}

void InGameUI::Start() {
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
    const PlayerWilly* wheelie = m_willy.Get();
    const float magnitude = wheelie ? wheelie->Magnitude() : 0.0f;
    if (Image* bar = willy.Get(); bar && bar->fillAmount() != magnitude) bar->SetFillAmount(magnitude);
    if (Image* empty = willyEmptyBar.Get(); empty && empty->enabled() != (magnitude != 0.0f))
        empty->SetEnabled(magnitude != 0.0f);
}

} // namespace zorbel::NewGameUI
