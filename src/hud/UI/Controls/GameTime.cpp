#include "hud/UI/Controls/GameTime.h"

#include <cmath>

#include "core/Game.h"
#include "ui/StringUtility.h"

namespace zorbel::UI::Controls {

void GameTime::Awake() {
    AtlasTextControl<float>::Awake();
    m_value = -1.0f; // no time reads so, so the first frame draws
}

float GameTime::Shown(float timeLeft) {
    if (!std::isfinite(timeLeft) || timeLeft <= 0.0f) return 0.0f;
    // The clock takes the time to the millisecond and cuts the tenths, as the text does.
    const double ms = std::round(static_cast<double>(timeLeft) * 1000.0);
    return static_cast<float>(std::floor(ms / 100.0) / 10.0);
}

void GameTime::Update() {
    // The shown tenths decide a rebuild; the text comes from the same tenths.
    SetText(Shown(Game::TimeElapsed()), [](float t) { return StringUtility::TimeToString(t); });
}

} // namespace zorbel::UI::Controls
