#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "traffic/TrafficTables.h"

namespace zorbel {

/// Reads and checks the traffic content file: every world present, every field of the right type and range,
/// every kind known; each problem is one line "<file>: <field>: <reason>".
class TrafficTablesLoader {
public:
    /// The tables of the file, or nothing when it cannot be read or has any problem (see Errors()).
    std::optional<TrafficTables> LoadFile(const std::string& path);
    /// The same for text already in memory; `fileName` names it in the messages.
    std::optional<TrafficTables> LoadText(std::string_view text, std::string_view fileName);

    /// The problems of the last load, in file order.
    const std::vector<std::string>& Errors() const { return m_errors; }

private:
    std::vector<std::string> m_errors;
};

} // namespace zorbel
