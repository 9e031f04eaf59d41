#pragma once

#include <functional>

#include "ui/FButton.h"

namespace zorbel {

/// A menu button of the services' pages: its press runs `onPress`.
class PageButton : public FButton {
public:
    std::function<void()> onPress;
    void Press() override {
        if (onPress) onPress();
    }
};

} // namespace zorbel
