#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "progress/GameData.h"

namespace zorbel {

/// The text form of the progress record: one compact JSON object, keys in field order.
class GameDataJson {
public:
    /// Floats in their shortest form that reads back exactly; non-finite floats (never produced by the
    /// game) are written as 0.
    static std::string Write(const GameData& data);
    /// Builds a record from defaults and overwrites the keys present; unknown keys are ignored, values of
    /// the wrong type or range keep their defaults (logged), lists are capped (logged). Nullopt (reason in
    /// `error`) when the text is not a JSON object.
    static std::optional<GameData> Read(std::string_view text, std::string* error = nullptr);
};

} // namespace zorbel
