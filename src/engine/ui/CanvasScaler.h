#pragma once

#include "engine/Component.h"
#include "engine/math/Vector2.h"

namespace zorbel {

/// Sizes a canvas to the screen: a layout authored at `referenceResolution` keeps its proportions on any
/// window, from a 16:9 phone to a 32:9 desktop. `matchWidthOrHeight` 0 follows the width, 1 the height,
/// values between blend the two logarithmically (so halving one side and doubling the other cancel out).
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1920.0f, 1080.0f};
    float matchWidthOrHeight = 0.0f;
    /// The factor in ConstantPixelSize mode.
    float scaleFactor = 1.0f;

    /// Canvas units to pixels for a screen of that size.
    float ScaleFactorFor(int screenWidth, int screenHeight) const;

private:
    // The last answer and what it was for: the layout asks every frame, the screen rarely changes.
    mutable float m_cache[6] = {-1, -1, -1, -1, -1, 1};
};

} // namespace zorbel
