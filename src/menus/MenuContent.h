#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace zorbel {

class AnimatorController;

/// The menus' authored content, read once per engine: the animation graphs of the level map's panel and
/// flags and of the tutorials.
class MenuContent {
public:
    static constexpr const char* LEVEL_OBJECTIVES = "level-objectives.json";
    static constexpr const char* LEVEL_GATE = "level-gate.json";
    static constexpr const char* TUTORIAL = "tutorial.json";

    /// Where the content is read from (call before the first menu scene is built).
    static void Configure(const std::filesystem::path& contentDir);
    /// The graph of that file in content/animation, read on first use; an empty graph (logged) when the
    /// file can't be used.
    static std::shared_ptr<AnimatorController> Graph(const std::string& file);
};

} // namespace zorbel
