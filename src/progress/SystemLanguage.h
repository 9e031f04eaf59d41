#pragma once

#include <cstdint>
#include <string_view>

namespace zorbel {

/// The interface languages the game knows, in the platform's system-language numbering.
class SystemLanguage {
public:
    static constexpr std::int32_t ENGLISH = 10;
    static constexpr std::int32_t FRENCH = 14;
    static constexpr std::int32_t PORTUGUESE = 28;
    static constexpr std::int32_t SPANISH = 34;

    /// True for the four codes the game produces and accepts.
    static bool IsSupported(std::int32_t code);
    /// The code itself when supported, else English.
    static std::int32_t Pick(std::int32_t code);
    /// The code of a locale name such as "fr_FR.UTF-8"; English for anything else.
    static std::int32_t FromLocale(std::string_view locale);
    /// This machine's language (LC_ALL, LC_MESSAGES, LANG), by the rule above.
    static std::int32_t Detect();
};

} // namespace zorbel
