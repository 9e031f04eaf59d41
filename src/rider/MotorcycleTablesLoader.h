#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rider/MotorcycleTables.h"

namespace zorbel {

/// Reads and checks the motorcycles' content file. Every field is checked for its type and range, and the
/// torque bands for their order; each problem is one line "<file>: <field>: <reason>".
class MotorcycleTablesLoader {
public:
    /// The tables of the file, or nothing when it cannot be read or has any problem (see Errors()).
    std::optional<MotorcycleTables> LoadFile(const std::string& path);
    /// The same for text already in memory; `fileName` names it in the messages.
    std::optional<MotorcycleTables> LoadText(std::string_view text, std::string_view fileName);

    /// The problems of the last load, in file order.
    const std::vector<std::string>& Errors() const { return m_errors; }

private:
    std::vector<std::string> m_errors;
};

} // namespace zorbel
