#pragma once

#include <memory>

#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/FButton.h"

namespace zorbel {

/// The chooser's automatic-acceleration switch: a press flips the chooser's choice; it shows ON (aligned
/// right) or OFF (aligned left) with its state's picture and colour.
class AccelerateSwitch : public FButton {
public:
    struct State {
        std::shared_ptr<Sprite> sprite;
        Color color = Color::white;
    };

    State on, off;
    Ref<Text> title;

    void Press() override;
    void Update() override;
};

} // namespace zorbel
