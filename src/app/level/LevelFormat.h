#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/level/LevelDefinition.h"

namespace zorbel {

/// What reading a level file gave: the level, or the one error that refused it; warnings either way.
struct LevelLoadResult {
    std::optional<LevelDefinition> definition;
    /// "<file>: '<field>' <reason>", or "<file>: <reason>" when the file as a whole is unusable.
    std::string error;
    /// Keys the format does not know, each named with its file.
    std::vector<std::string> warnings;

    bool ok() const { return definition.has_value(); }
};

/// The level file format: one readable JSON file per level, content/levels/<levelName>.json.
class LevelFormat {
public:
    LevelFormat() = delete;

    /// Level files larger than this are refused unread.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 4u << 20;
    /// Longest road a level may have, in metres.
    static constexpr float MAX_ROAD_LENGTH = 100000.0f;
    /// Tightest bend a segment may make, as a radius in metres.
    static constexpr float MIN_TURN_RADIUS = 25.0f;
    /// Steepest average slope of a segment (rise over length).
    static constexpr float MAX_GRADE = 0.25f;

    /// Reads and checks one level file; its stem is the level's name.
    static LevelLoadResult Load(const std::filesystem::path& file);
    /// Checks the text of a level file. `fileName` names the file in messages; its stem is the level's name.
    static LevelLoadResult Parse(std::string_view text, const std::string& fileName);
    /// The text of a level file for the level: stable key order, one segment or checkpoint a line.
    static std::string Write(const LevelDefinition& definition);
};

} // namespace zorbel
