#include "ui/lang/LanguageKey.h"

namespace zorbel {

namespace {

/// The small letter of a capital, for ASCII, Latin-1 and Latin Extended-A (every letter of the game's four
/// languages and their neighbours); any other code point is its own.
char32_t SmallLetter(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c < 0xC0) return c;
    if (c <= 0xDE) return c == 0xD7 ? c : c + 32; // À..Þ, but not the multiplication sign
    if (c < 0x100 || c > 0x17F) return c;
    if (c == 0x130) return U'i';                                        // İ
    if (c == 0x178) return 0xFF;                                        // Ÿ
    if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c; // no capital pairs
    const bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    const bool capital = oddCapitals ? (c & 1) == 1 : (c & 1) == 0;
    return capital ? c + 1 : c;
}

bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

bool StartsWithWord(std::string_view text, std::size_t at, std::string_view word) {
    if (text.size() - at < word.size()) return false;
    for (std::size_t k = 0; k < word.size(); ++k) {
        char c = text[at + k];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        if (c != word[k]) return false;
    }
    return true;
}

} // namespace

std::string LanguageKey::Lower(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            out += b >= 'A' && b <= 'Z' ? static_cast<char>(b + 32) : static_cast<char>(b);
            continue;
        }
        // Every capital with a small letter here is a two-byte sequence; longer ones are copied whole.
        if (b >= 0xC2 && b <= 0xDF && i + 1 < text.size() && IsContinuation(text[i + 1])) {
            const char32_t c = SmallLetter((static_cast<char32_t>(b & 0x1F) << 6) | (text[i + 1] & 0x3F));
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
            ++i;
            continue;
        }
        out += static_cast<char>(b);
    }
    return out;
}

std::string LanguageKey::ForTable(std::string_view key) {
    std::string out = Lower(key);
    std::erase(out, '\n');
    return out;
}

std::string LanguageKey::ForLookup(std::string_view key) {
    std::string out = Lower(key);
    std::erase(out, '\r');
    for (char& c : out)
        if (c == '\n') c = ' ';
    return RemoveColors(out);
}

bool LanguageKey::IsPlain(std::string_view key) {
    for (const char c : key) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 || (b >= 'A' && b <= 'Z') || b == '\n' || b == '\r' || b == '<') return false;
    }
    return true;
}

std::string LanguageKey::RemoveColors(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (StartsWithWord(text, i + 1, "color=")) {
                // An opening tag runs to the next '>', whatever lies between; without one it is plain text.
                if (const std::size_t end = text.find('>', i + 7); end != std::string_view::npos) {
                    i = end + 1;
                    continue;
                }
            } else if (StartsWithWord(text, i + 1, "/color>")) {
                i += 8;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

} // namespace zorbel
