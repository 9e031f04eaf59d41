#pragma once

#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/UI/GameButton.h"

namespace zorbel {

/// A gallery hold button (a race control): shows whether it is held.
class GalleryHoldButton : public UI::GameButton {
public:
    Ref<Text> stateLabel;
    bool held = false;

    void Press() override {
        held = true;
        if (Text* t = stateLabel.Get()) t->SetText("HELD");
    }
    void Release() override {
        held = false;
        if (Text* t = stateLabel.Get()) t->SetText("");
    }
};

} // namespace zorbel
