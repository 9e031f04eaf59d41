#pragma once

#include "ui/text/AtlasTextControl.h"

namespace zorbel::UI::Controls {

/// The race clock: the time left as minutes, seconds and tenths ("1:23.5"), redrawn only when the tenths
/// shown change.
class GameTime : public AtlasTextControl<float> {
public:
    void Awake() override;
    void Update() override;
    /// The time as the clock shows it: to the tenth, never below zero.
    static float Shown(float timeLeft);
};

} // namespace zorbel::UI::Controls
