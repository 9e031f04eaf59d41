/*
 * Binds four scene names to ControlLayout::Build calls and chooses among those names from a mode,
 * the stored settings or a command-line word. Register must run before a chosen name can be
 * loaded.
 */
#include "controls/ControlScenes.h"

#include "controls/ControlLayout.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "progress/GamePrefs.h"

namespace zorbel {

void ControlScenes::Register() {
    SceneManager::Register(TILT, [](Scene&) { ControlLayout::Build(ControlLayout::Steering::Tilt, false); });
    SceneManager::Register(TILT_AUTO,
                           [](Scene&) { ControlLayout::Build(ControlLayout::Steering::Tilt, true); });
    SceneManager::Register(ARROWS,
                           [](Scene&) { ControlLayout::Build(ControlLayout::Steering::Arrows, false); });
    SceneManager::Register(ARROWS_AUTO,
                           [](Scene&) { ControlLayout::Build(ControlLayout::Steering::Arrows, true); });
}

// Any mode other than Arrows gives a tilt layout, so an unknown value still yields a registered
// scene.
const char* ControlScenes::SceneFor(ControlModeType mode, bool accelerateIsEnable) {
    if (mode == ControlModeType::Arrows) return accelerateIsEnable ? ARROWS_AUTO : ARROWS;
    return accelerateIsEnable ? TILT_AUTO : TILT;
}

const char* ControlScenes::SceneForSettings() {
    const ControlModeType mode = GamePrefs::ControlMode();
    // The warning changes nothing: the odd value goes on to SceneFor, which falls back to tilt
    // with the stored throttle setting.
    if (mode != ControlModeType::Accelerometer && mode != ControlModeType::Arrows)
        Log::Warning(
            Log::Cat("The stored control mode ", static_cast<int>(mode), " is none the game has: tilt"));
    return SceneFor(mode, GamePrefs::IsAccelerateEnable());
}

// Words must match exactly, including case; anything else, even an empty word, gives nullopt.
std::optional<const char*> ControlScenes::SceneForOption(std::string_view word) {
    if (word == "tilt") return TILT;
    if (word == "tilt-auto") return TILT_AUTO;
    if (word == "arrows") return ARROWS;
    if (word == "arrows-auto") return ARROWS_AUTO;
    return std::nullopt;
}

} // namespace zorbel
