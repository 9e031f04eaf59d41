#pragma once

#include <string>

namespace zorbel {

/// Default names and descriptions of cloud slots.
class SlotNames {
public:
    static constexpr const char* DESCRIPTION_PREFIX = "Save game At ";

    /// A new random globally unique identifier, in its 36-character hyphenated lower-case hex form.
    static std::string NewFileName();
    /// "Save game At " and the current local date and time.
    static std::string NewDescription();
};

} // namespace zorbel
