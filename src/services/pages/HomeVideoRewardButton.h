#pragma once

#include "engine/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/FButton.h"

namespace zorbel {

/// The home page's free-coins button: full strength when the offer is ready; during the rest it fades to
/// `alpha` and `timeText` shows the time left ("00:09:59"). A press opens "Prompt-FreeCoins" when a card is
/// ready and the rest is over.
class HomeVideoRewardButton : public FButton {
public:
    Ref<Text> timeText;
    Ref<CanvasGroup> parent;
    float alpha = 0.45f;

    void Update() override;
    void Press() override;
};

} // namespace zorbel
