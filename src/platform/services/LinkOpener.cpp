/*
 * Decides by text alone whether an address may be handed to the desktop; nothing is looked up or
 * opened here.
 */
#include "platform/services/LinkOpener.h"

#include <cctype>

namespace zorbel {

namespace {

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

} // namespace

bool LinkOpener::IsAllowed(std::string_view address, std::string* why) {
    auto refuse = [why](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (address.empty()) return refuse("empty address");
    if (address.size() > MAX_LENGTH) return refuse("address too long");
    for (char c : address) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) return refuse("spaces or control characters in the address");
    }
    if (StartsWithNoCase(address, "https://") || StartsWithNoCase(address, "http://")) {
        const std::size_t scheme = address[4] == ':' ? 7 : 8;
        if (address.size() == scheme || address[scheme] == '/') return refuse("no host in the address");
        return true;
    }
    if (StartsWithNoCase(address, "mailto:")) return true;
    return refuse("only http, https and mailto addresses are opened");
}

} // namespace zorbel
