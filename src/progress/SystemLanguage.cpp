/*
 * Maps language codes and locale strings to the four supported languages, falling back to English.
 */
#include "progress/SystemLanguage.h"

#include <cstdlib>

namespace zorbel {

bool SystemLanguage::IsSupported(std::int32_t code) {
    return code == ENGLISH || code == FRENCH || code == PORTUGUESE || code == SPANISH;
}

std::int32_t SystemLanguage::Pick(std::int32_t code) {
    return IsSupported(code) ? code : ENGLISH;
}

std::int32_t SystemLanguage::FromLocale(std::string_view locale) {
    std::string_view lang = locale.substr(0, 2);
    // The two letters must stand alone or be followed by a separator: "fr_CA.UTF-8" gives French,
    // but "fro" gives English.
    if (locale.size() > 2 && locale[2] != '_' && locale[2] != '.' && locale[2] != '@' && locale[2] != '-')
        return ENGLISH;
    if (lang == "fr") return FRENCH;
    if (lang == "pt") return PORTUGUESE;
    if (lang == "es") return SPANISH;
    return ENGLISH;
}

std::int32_t SystemLanguage::Detect() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first variable with a value decides, even if it falls back to English: LC_ALL=de_DE
        // hides LANG=fr_FR.
        if (value && *value) return FromLocale(value);
    }
    return ENGLISH;
}

} // namespace zorbel
