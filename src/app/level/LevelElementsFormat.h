#pragma once

#include <nlohmann/json.hpp>

#include "app/level/LevelDefinition.h"

namespace zorbel {

class LevelChecker;

/// The optional parts of a level file beyond its road and hazards: the tutorial flag, the level's traffic,
/// jump ramps, fast zones, ambient effects and night zones. Files without them read as levels without them.
class LevelElementsFormat {
public:
    LevelElementsFormat() = delete;

    /// Reads the parts present in `doc` into `def` (whose road and finish are read already); false on the
    /// first bad field, which `c` keeps.
    static bool Read(LevelChecker& c, const nlohmann::json& doc, LevelDefinition& def);
    /// Adds the parts `def` has to `doc`, after its other keys; a part left as a new level has it is not
    /// written.
    static void Write(const LevelDefinition& def, nlohmann::ordered_json& doc);
};

} // namespace zorbel
