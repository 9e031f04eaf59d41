#pragma once

#include "ui/FButton.h"

namespace zorbel {

/// Browses the stand: Right shows the next motorcycle of the list, Left the one before (both wrap round).
class GarageArrowButton : public FButton {
public:
    enum class Direction { Right = 0, Left = 1 };
    Direction direction = Direction::Right;

    void Press() override;
};

} // namespace zorbel
