#pragma once

#include <filesystem>

namespace zorbel {

/// Where the game's files are. An installed game (its binary in the install's bin/, beside share/zorbel)
/// reads its content and its generated sounds from the install's data folder; a game run from its build
/// folder reads the source tree's content and the build's sounds. Saves never live here (DataDirectory).
class InstallLayout {
public:
    /// The content folder unless --content-dir names another.
    static std::filesystem::path ContentDir();
    /// The folder of the generated sounds and music (sfx/ and music/).
    static std::filesystem::path SoundDir();
    /// The install's data folder of the program at `executable`, when it holds the game's content;
    /// empty otherwise.
    static std::filesystem::path InstalledDataDir(const std::filesystem::path& executable);
};

} // namespace zorbel
