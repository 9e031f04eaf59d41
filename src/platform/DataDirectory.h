#pragma once

#include <filesystem>
#include <optional>

namespace zorbel {

/// Where the game keeps its own files (preferences, progress) on this machine.
class DataDirectory {
public:
    /// The per-user folder: $XDG_DATA_HOME/zorbel, else $HOME/.local/share/zorbel, else ./zorbel-data.
    static std::filesystem::path Default();
    /// The folder given on the command line (made absolute) when there is one, else Default().
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& overrideDir);
    /// Creates the folder and its parents; false (and logged) when it cannot.
    static bool Ensure(const std::filesystem::path& dir);
};

} // namespace zorbel
