/*
 * Holds the scene names as shared constants, so the code that registers a scene and the code that
 * loads it use the same string. The names work as lookup keys, so capitals, spaces and hyphens all
 * count: "Count Down" has a space where "Control-HUD" has a hyphen. They are plain character
 * pointers, so compare them by content and not with ==.
 */
#pragma once

#include <array>

namespace zorbel {

/// The game's scene names, exact: the full-screen scenes loaded alone and the pages laid over them.
namespace FlowScenes {
// GDPRUI::LOADING_SCENE_NAME spells this name out again, so change both together.
inline constexpr const char* PRELOADING = "Preloading";
inline constexpr const char* HOME = "Home";
inline constexpr const char* LEVEL_MENU = "LevelMenu";
inline constexpr const char* GARAGE = "Garage";
inline constexpr const char* LOADING_SMALL = "Loading-small";
inline constexpr const char* LOADING_POWERS = "Loading-powers";
inline constexpr const char* CONTROL_HUD = "Control-HUD";
inline constexpr const char* CONTROL_TILT = "Control-Tilt";
inline constexpr const char* CONTROL_TILT_AUTO = "Control-Tilt-Auto";
inline constexpr const char* CONTROL_ARROWS = "Control-Arrows";
inline constexpr const char* CONTROL_ARROWS_AUTO = "Control-Arrows-Auto";
inline constexpr const char* COUNT_DOWN = "Count Down";
inline constexpr const char* COUNT_DOWN_10 = "Count Down 10";
inline constexpr const char* STATS = "Stats";
inline constexpr const char* GAME_OVER_TIME = "Game Over Time";
inline constexpr const char* GAME_OVER_HEALTH = "Game Over Health";
inline constexpr const char* PAUSE = "Pause";
inline constexpr const char* CONTROLS = "Controls";
inline constexpr const char* CONTROLS_START = "Controls-Start";
inline constexpr const char* CONTROLS_HELP = "Controls-Help";
inline constexpr const char* TUTORIAL_TILT = "Tutorial-Tilt";
inline constexpr const char* TUTORIAL_TILT_AUTO = "Tutorial-Tilt-Auto";
inline constexpr const char* TUTORIAL_ARROWS = "Tutorial-Arrows";
inline constexpr const char* TUTORIAL_ARROWS_AUTO = "Tutorial-Arrows-Auto";
inline constexpr const char* CONFIGURATION = "Configuration";
inline constexpr const char* PROMPT_RESURRECT = "Prompt-Resurrect";
inline constexpr const char* PROMPT_QUIT = "Prompt-Quit";
// The constant is called ERROR_PAGE, but the scene's name is just "Error".
inline constexpr const char* ERROR_PAGE = "Error";
inline constexpr const char* PROMPT_RATE = "Prompt-Rate";
inline constexpr const char* PROMPT = "Prompt";
inline constexpr const char* PROMPT_FREE_COINS = "Prompt-FreeCoins";

/// The four control overlays, and the four tutorials, in the order arrows, arrows-auto, tilt, tilt-auto.
inline constexpr std::array<const char*, 4> CONTROL_SCENES = {CONTROL_ARROWS, CONTROL_ARROWS_AUTO,
                                                              CONTROL_TILT, CONTROL_TILT_AUTO};
// The same index picks the matching pair in both arrays: index 2 gives "Control-Tilt" and
// "Tutorial-Tilt". Reorder one only together with the other.
inline constexpr std::array<const char*, 4> TUTORIAL_SCENES = {TUTORIAL_ARROWS, TUTORIAL_ARROWS_AUTO,
                                                               TUTORIAL_TILT, TUTORIAL_TILT_AUTO};
} // namespace FlowScenes

} // namespace zorbel
