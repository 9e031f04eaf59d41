#pragma once

#include <string_view>

namespace zorbel {

/// Strict UTF-8 check: no overlong forms, no surrogates, nothing above U+10FFFF, no stray bytes.
bool IsValidUtf8(std::string_view text);

} // namespace zorbel
