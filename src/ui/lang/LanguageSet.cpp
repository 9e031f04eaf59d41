/*
 * Turns the text of a language file into a list of authored pairs and a dictionary for lookups.
 * Load reads the file within a size limit and hands its text to Read, which checks, splits and
 * unescapes it line by line into `m_keys`. OnEnable then builds `traductions` from those pairs,
 * and Find searches only that dictionary. A bad line costs itself alone, while a file that can't
 * be opened or is too large gives no set at all.
 */
#include "ui/lang/LanguageSet.h"

#include <fstream>
#include <iterator>

#include "engine/Log.h"
#include "ui/lang/LanguageKey.h"

namespace zorbel {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    // The carriage return is trimmed at the back only: it is what a file with CRLF line ends
    // leaves there once the line is split at the line feed.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

/// "\n" and "\\" made into what they stand for; false for any other escape.
bool Unescape(std::string_view in, std::string& out) {
    // Read passes the same two strings for each line, so what the last line left must go first.
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '\\') {
            out += in[i];
            continue;
        }
        // A backslash at the very end has nothing to escape, and reading on would pass the end of
        // `in`.
        if (i + 1 == in.size()) return false;
        const char next = in[++i];
        if (next == 'n') {
            out += '\n';
        } else if (next == '\\') {
            out += '\\';
        } else {
            return false;
        }
    }
    return true;
}

bool ValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        // The number of continuation bytes the lead byte asks for; 0 marks a byte that can't start
        // a character, such as a stray continuation byte or 0xC0.
        const std::size_t extra = b >= 0xC2 && b <= 0xDF   ? 1
                                  : (b & 0xF0) == 0xE0     ? 2
                                  : b >= 0xF0 && b <= 0xF4 ? 3
                                                           : 0;
        // The last byte needed is at i + extra. A lone 0xC3 at the end of a 5-byte line has i = 4
        // and extra = 1, and 5 >= 5 refuses it.
        if (extra == 0 || i + extra >= s.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

} // namespace

LanguageSet LanguageSet::Read(std::string name, std::string_view text) {
    LanguageSet set;
    set.m_name = std::move(name);
    int number = 0;
    std::string key, data;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before notes and empty lines are skipped, so that messages give the line's real
        // place in the file.
        ++number;
        const std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#') continue;
        auto bad = [&](std::string_view why) {
            Log::Error(Log::Cat(set.m_name, ":", number, ": ", why, "; the line is left out"));
        };
        if (!ValidUtf8(line)) {
            bad("not UTF-8 text");
            continue;
        }
        // Only the first '=' splits: "a = b = c" has the key "a" and the text "b = c".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            bad("no '=' between the key and its text");
            continue;
        }
        // Trimmed before unescaping, so a line break written as an escape at either end of a text
        // survives.
        if (!Unescape(Trim(line.substr(0, equals)), key) || !Unescape(Trim(line.substr(equals + 1)), data)) {
            bad("an escape other than \\n or \\\\");
            continue;
        }
        // Only the key must not be empty. An empty text is kept, and Find then returns an empty
        // string, not null.
        if (key.empty()) {
            bad("an empty key");
            continue;
        }
        set.m_keys.push_back({key, data, number});
    }
    set.OnEnable();
    return set;
}

std::shared_ptr<LanguageSet> LanguageSet::Load(const std::filesystem::path& path, std::string name) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error(Log::Cat(name, ": can't be read; its language shows its texts in English"));
        return nullptr;
    }
    std::string text;
    // One byte over the limit, so that a larger file shows itself without being read whole:
    // 4194304 bytes pass, 4194305 are refused.
    text.resize(MAX_FILE_BYTES + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > MAX_FILE_BYTES) {
        Log::Error(Log::Cat(name, ": larger than ", MAX_FILE_BYTES,
                            " bytes; its language shows its texts in "
                            "English"));
        return nullptr;
    }
    return std::make_shared<LanguageSet>(Read(std::move(name), text));
}

void LanguageSet::OnEnable() {
    traductions.clear();
    traductions.reserve(m_keys.size());
    for (const DataElement& element : m_keys) {
        std::string key = LanguageKey::ForTable(element.key);
        // Compared in table form, so "Play" and "PLAY" count as the same key.
        if (traductions.contains(key)) {
            // The first one stays; this one, and only this one, is lost.
            Log::Error(Log::Cat("An element with the same key already exists in the ", m_name,
                                " : KEY = ", key,
                                element.line > 0 ? Log::Cat(" (line ", element.line, " left out)") : ""));
            continue;
        }
        traductions.emplace(std::move(key), element.data);
    }
}

// The pointer is into `traductions`, so it must not be kept across another OnEnable, which clears
// it.
const std::string* LanguageSet::Find(std::string_view lookupKey) const {
    const auto it = traductions.find(lookupKey);
    return it == traductions.end() ? nullptr : &it->second;
}

} // namespace zorbel
