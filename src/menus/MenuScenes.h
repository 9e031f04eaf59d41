#pragma once

#include <filesystem>

namespace zorbel {

/// The front end's scenes: the start-up with the privacy prompt and the warm-up, the home page, the level
/// map, the settings, the control chooser with its first-run form and help, the four tutorials, the rating
/// and not-enough-coins prompts. Registered before the flow's pages, so the flow's stand-ins for "Home" and
/// "LevelMenu" are not used.
class MenuScenes {
public:
    MenuScenes() = delete;
    static void Register(const std::filesystem::path& contentDir);
};

} // namespace zorbel
