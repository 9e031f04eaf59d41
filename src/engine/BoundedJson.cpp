/*
 * Reads and parses content files within a size and a nesting bound, and words the outcome for
 * messages. ReadFile fills a text and Parse turns a text into a value; each checks the size
 * itself, so either can be used alone. A refusal comes back as a Problem, which Words turns into a
 * phrase.
 */
#include "engine/BoundedJson.h"

#include <fstream>
#include <system_error>

namespace zorbel {

namespace {

// Thrown from the parser's callback to stop at the first level too deep; caught in Parse.
struct TooDeep {};

// Counted in bytes, not characters.
constexpr std::size_t SHOWN_TEXT = 40;

// One "item" gives "1 item"; zero or three give "0 items" and "3 items".
std::string Count(std::size_t n, const char* what) {
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

} // namespace

std::string BoundedJson::Words(Problem problem, std::string_view notJson) {
    switch (problem) {
    case Problem::None:
        return {};
    case Problem::Unreadable:
        return "can't be read";
    case Problem::TooLarge:
        // The shift turns bytes into MiB: 4194304 >> 20 is 4.
        return "is larger than " + std::to_string(MAX_BYTES >> 20) + " MiB";
    case Problem::TooDeep:
        return "nests objects and lists deeper than " + std::to_string(MAX_DEPTH) + " levels";
    case Problem::NotJson:
        return std::string(notJson);
    }
    return {};
}

BoundedJson::Result BoundedJson::Parse(std::string_view text) {
    Result result;
    if (text.size() > MAX_BYTES) {
        result.problem = Problem::TooLarge;
        return result;
    }
    // `depth` counts the containers around the one starting: the document itself starts at 0.
    const Json::parser_callback_t limit = [](int depth, Json::parse_event_t event, Json&) {
        // With a limit of 64, the 64th nested container starts at depth 63 and passes; the 65th
        // starts at 64 and stops the parse.
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= MAX_DEPTH)
            throw TooDeep{};
        // Returning false would silently drop the value from the document instead of reporting it.
        return true;
    };
    try {
        result.json = Json::parse(text.begin(), text.end(), limit);
    } catch (const TooDeep&) {
        // A discarded value can't be mistaken for a document that holds just null.
        result.json = Json(Json::value_t::discarded);
        result.problem = Problem::TooDeep;
    } catch (const Json::exception& e) {
        result.json = Json(Json::value_t::discarded);
        result.problem = Problem::NotJson;
        result.detail = e.what();
    }
    return result;
}

BoundedJson::Problem BoundedJson::ReadFile(const std::filesystem::path& file, std::string& text) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return Problem::Unreadable;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return Problem::Unreadable;
    if (size > MAX_BYTES) return Problem::TooLarge;
    std::ifstream in(file, std::ios::binary);
    // An empty file is read successfully as empty text; Parse then reports it as NotJson.
    text.assign(static_cast<std::size_t>(size), '\0');
    // A file that shrank since its size was taken gives a short read and fails here, with `text`
    // already overwritten.
    if (!in || !in.read(text.data(), static_cast<std::streamsize>(size))) return Problem::Unreadable;
    return Problem::None;
}

std::string BoundedJson::Describe(const Json& value) {
    switch (value.type()) {
    case Json::value_t::object:
        return value.empty() ? "an empty object" : "an object of " + Count(value.size(), "field");
    case Json::value_t::array:
        return value.empty() ? "an empty list" : "a list of " + Count(value.size(), "item");
    case Json::value_t::string: {
        const std::string& s = value.get_ref<const std::string&>();
        const auto quoted = [](const Json& text) {
            // Bytes that aren't valid UTF-8 are replaced; the default handler would throw while a
            // message is being built.
            return text.dump(-1, ' ', false, Json::error_handler_t::replace);
        };
        if (s.size() <= SHOWN_TEXT) return quoted(value);
        // Cut on a character boundary, so the quoted text stays valid UTF-8.
        std::size_t cut = SHOWN_TEXT;
        // A three-byte character at bytes 39 to 41 has a continuation byte at 40, so the cut moves
        // back to 39 and drops the whole character.
        while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80)
            --cut;
        return quoted(Json(s.substr(0, cut))) + "... (" + std::to_string(s.size()) + " bytes)";
    }
    default:
        return value.dump(); // a number, a boolean or null: a few characters
    }
}

} // namespace zorbel
