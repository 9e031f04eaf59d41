#pragma once

#include "core/RaceState.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "ui/UI/GameButton.h"
#include "ui/text/AtlasText.h"

namespace zorbel {

/// The shield button: shield pickups stock up to two shields; a press starts one (for SHIELD_TIME seconds,
/// shown on its bar) unless one is already up. Hidden and out of reach while there is neither a shield in
/// stock nor one running. The stock and the bar belong to the race: every race starts with none.
class ShieldButton : public UI::GameButton {
    struct CountTag;
    struct TimeTag;

public:
    static constexpr float SHIELD_TIME = 9.0f;
    static constexpr int MAX_STOCK = 2;

    /// Shields in stock, 0 to MAX_STOCK.
    static constexpr RaceValue<int, CountTag> s_count{0};
    /// Seconds left on the shield bar.
    static constexpr RaceValue<float, TimeTag> s_shieldTime{0.0f};

    Ref<AtlasText> counter;
    Ref<Image> counterBackground;
    Ref<Image> bar;
    Ref<Image> emptyBar;

    /// Empties the stock and the bar (a race started from the pre-race page).
    static void ResetShield();
    void ShieldPickUp();

    void Awake() override;
    void Update() override;
    void Press() override;

private:
    void ShowButton(bool on);
    void ShowBar(bool on);

    int m_count = -1; // the count last written to the counter
    bool m_buttonShown = true;
};

} // namespace zorbel
