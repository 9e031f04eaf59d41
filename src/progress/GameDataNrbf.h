#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "progress/GameData.h"

namespace zorbel {

/// The binary object-graph form (MS-NRBF) of the progress record: the cloud slot's content and the legacy
/// save file.
class GameDataNrbf {
public:
    /// Name of the library the record's classes belong to.
    static constexpr const char* LIBRARY = "Zorbel, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

    static std::vector<std::uint8_t> Write(const GameData& data);
    /// Accepts only the record's own graph; trailing zero bytes are allowed. Nullopt (reason in `error`) for
    /// anything else.
    static std::optional<GameData> Read(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
};

} // namespace zorbel
