#pragma once

#include <string>
#include <string_view>

namespace zorbel {

/// Opens an address in the program the desktop chooses for it (browser, mail). Only http, https and mailto
/// addresses are opened; anything else is refused.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    /// False (and logged) when the address is refused; true when it was handed on.
    virtual bool Open(std::string_view address) = 0;

    /// The one rule for every opener: an http, https or mailto address of printable characters without
    /// spaces, at most MAX_LENGTH long. `why` says what is wrong otherwise.
    static bool IsAllowed(std::string_view address, std::string* why = nullptr);
    static constexpr std::size_t MAX_LENGTH = 2048;
};

} // namespace zorbel
