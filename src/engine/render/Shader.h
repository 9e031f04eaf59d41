#pragma once

#include <string>
#include <string_view>

namespace zorbel {

/// Material property names resolved to small integer ids, so hot paths set properties without string
/// compares.
class Shader {
public:
    /// The id of a property name; the same name always gives the same id.
    static int PropertyToID(std::string_view name);
    /// The name behind an id ("" for an unknown id).
    static const std::string& PropertyName(int id);
};

} // namespace zorbel
