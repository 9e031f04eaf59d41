#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace zorbel {

/// Reads animation graphs (parameters, clips, states, transitions) from the JSON files in content/animation
/// (the format is described in content/animation/README.md).
///
/// Every problem is logged as "<file>: <field>: <reason>"; a file with any problem gives an empty controller
/// (no states: its animators do nothing) so a broken file never breaks the scene that uses it.
class AnimatorControllerLoader {
public:
    /// The graph in `path`; never null.
    static std::shared_ptr<AnimatorController> LoadFile(const std::filesystem::path& path,
                                                        std::vector<std::string>* errors = nullptr);
    /// The graph in `text`, with `source` naming it in messages; never null.
    static std::shared_ptr<AnimatorController> LoadText(std::string_view text, const std::string& source,
                                                        std::vector<std::string>* errors = nullptr);
};

} // namespace zorbel
