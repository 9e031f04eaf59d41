#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "traffic/TrafficEffects.h"

namespace zorbel {

/// Reads the traffic look's content file. Every field is optional and checked; a bad one is reported as
/// "<file>: <field>: <reason>" (for the caller to log) and keeps its built-in value, so a damaged file never
/// leaves traffic unpainted.
class TrafficEffectsLoader {
public:
    /// The look from the file over the built-in one; the built-in one alone when the file cannot be read.
    TrafficEffects LoadFile(const std::string& path);
    /// The same for text already in memory; `fileName` names it in the messages.
    TrafficEffects LoadText(std::string_view text, std::string_view fileName);

    /// The problems of the last load, in file order.
    const std::vector<std::string>& Errors() const { return m_errors; }

private:
    std::vector<std::string> m_errors;
};

} // namespace zorbel
