#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "items/powers/PowerTables.h"

namespace zorbel {

/// Reads and checks the powers' content file; each problem is one line "<file>: <field>: <reason>".
class PowerTablesLoader {
public:
    /// The tables of the file, or nothing when it can't be read or has any problem (see Errors()).
    std::optional<PowerTables> LoadFile(const std::string& path);
    /// The same for text already in memory; `fileName` names it in the messages.
    std::optional<PowerTables> LoadText(std::string_view text, std::string_view fileName);

    /// The problems of the last load, in file order.
    const std::vector<std::string>& Errors() const { return m_errors; }

private:
    std::vector<std::string> m_errors;
};

} // namespace zorbel
