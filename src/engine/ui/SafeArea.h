#pragma once

#include "engine/Component.h"
#include "engine/math/Vector4.h"
#include "engine/ui/ILayoutController.h"

namespace zorbel {

/// Keeps its element inside the part of the screen nothing covers (notches, rounded corners, system bars):
/// the anchors follow the screen's safe insets, plus an extra margin in pixels.
class SafeArea : public Component, public ILayoutController {
public:
    void Awake() override;
    /// Extra margin, in pixels, kept free on each side: left, bottom, right, top.
    Vector4 extraMargin;

    /// The screen's unsafe margins in pixels (left, bottom, right, top), set by the platform; zero on a
    /// desktop window.
    static void SetScreenInsets(const Vector4& insets);
    static const Vector4& screenInsets();

    void ApplyLayout() override;
};

} // namespace zorbel
