#pragma once

#include <functional>
#include <string>

#include "ui/FButton.h"

namespace zorbel {

/// A gallery menu button: its Press reports which button it was.
class GalleryButton : public FButton {
public:
    std::function<void(const std::string&)> onPress;
    std::string label;
    int presses = 0;

    void Press() override {
        ++presses;
        if (onPress) onPress(label);
    }
};

} // namespace zorbel
