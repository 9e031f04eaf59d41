#pragma once

#include "engine/Component.h"

namespace zorbel {

/// Keeps the results page's buttons in one centred row, `spacing` apart: a button the page hides leaves no
/// gap.
class StatsButtonRow : public Component {
public:
    float spacing = 36.0f;

    void LateUpdate() override;
    /// Places the active children now.
    void Arrange();
};

} // namespace zorbel
