#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "progress/ControlModeType.h"

namespace zorbel {

/// The four control layouts, registered by name for the level flow to lay over a race: tilt or arrows,
/// each with a throttle button or accelerating by itself.
class ControlScenes {
public:
    ControlScenes() = delete;

    static constexpr const char* TILT = "Control-Tilt";
    static constexpr const char* TILT_AUTO = "Control-Tilt-Auto";
    static constexpr const char* ARROWS = "Control-Arrows";
    static constexpr const char* ARROWS_AUTO = "Control-Arrows-Auto";
    static constexpr std::array<const char*, 4> ALL{TILT, TILT_AUTO, ARROWS, ARROWS_AUTO};

    /// Registers the four scenes.
    static void Register();
    /// The layout for a control mode and the automatic throttle.
    static const char* SceneFor(ControlModeType mode, bool accelerateIsEnable);
    /// The layout of the stored settings.
    static const char* SceneForSettings();
    /// The layout named by a command-line word: "tilt", "tilt-auto", "arrows" or "arrows-auto".
    static std::optional<const char*> SceneForOption(std::string_view word);
};

} // namespace zorbel
