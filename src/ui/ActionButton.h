#pragma once

#include <functional>

#include "ui/FButton.h"

namespace zorbel {

/// A menu button whose action is given by the page that lays it out (the page's own method, a service
/// call); its object carries the action's name ("HomePlayButton"), which is how scripts and the keys find it.
class ActionButton : public FButton {
public:
    std::function<void()> onPress;

    void Press() override {
        if (onPress) onPress();
    }
};

} // namespace zorbel
