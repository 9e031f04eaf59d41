/*
 * Turns the desktop settings into one JSON text and back, and stores that text through MenuPrefs.
 * Save writes what ToJson gives; Load hands the stored text to FromJson and logs each problem
 * found. FromJson starts from a default object and overwrites a field only once its value has
 * passed the checks, so a bad field costs that field alone. The two size and cap lists are fixed
 * tables built on first use.
 */
#include "menus/settings/DesktopSettings.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/input/KeyNames.h"
#include "menus/MenuPrefs.h"

namespace zorbel {

namespace {
// Bounds for width and height alike, both inclusive. The message in FromJson spells the numbers
// out, so change it together with these.
constexpr int MIN_SIDE = 320;
constexpr int MAX_SIDE = 8192;

// Does nothing when the caller passed no list, which lets FromJson report without testing the
// pointer each time.
void Problem(std::vector<std::string>* errors, const std::string& field, const std::string& reason) {
    if (errors) errors->push_back(std::string(DesktopSettings::KEY) + ": " + field + ": " + reason);
}
} // namespace

const std::vector<std::pair<int, int>>& DesktopSettings::WindowSizes() {
    static const std::vector<std::pair<int, int>> sizes = {
        {1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}, {3840, 2160}};
    return sizes;
}

const std::vector<int>& DesktopSettings::FrameCaps() {
    static const std::vector<int> caps = {30, 60, 120, 144, 240, 0};
    return caps;
}

// The ordered JSON type keeps fields in the order they are set here. FromJson looks fields up by
// name, so the names must match on both sides, while the order need not.
std::string DesktopSettings::ToJson() const {
    nlohmann::ordered_json j;
    j["fullscreen"] = fullscreen;
    j["width"] = width;
    j["height"] = height;
    j["vsync"] = vsync;
    j["frameCap"] = frameCap;
    nlohmann::ordered_json keys = nlohmann::ordered_json::object();
    for (int a = 0; a < ControlBindings::ACTION_COUNT; ++a) {
        const auto action = static_cast<ControlBindings::Action>(a);
        const ControlBindings::Binding& b = bindings.Of(action);
        nlohmann::ordered_json entry;
        entry["keys"] = nlohmann::ordered_json::array();
        entry["pad"] = nlohmann::ordered_json::array();
        for (KeyCode k : b.keys)
            entry["keys"].push_back(std::string(KeyNames::Name(k)));
        // An unbound pad slot is written as an empty string instead of being dropped, so a button
        // in the second slot keeps its index when read back.
        for (GamepadButton p : b.pads)
            entry["pad"].push_back(p == ControlBindings::NO_PAD ? std::string()
                                                                : std::string(KeyNames::Name(p)));
        keys[std::string(ControlBindings::Name(action))] = entry;
    }
    j["bindings"] = keys;
    return j.dump();
}

DesktopSettings DesktopSettings::FromJson(std::string_view text, std::vector<std::string>* errors) {
    DesktopSettings s;
    // With exceptions turned off, malformed text yields a discarded value, which is not an object.
    // Broken text and valid JSON of another kind, such as a list, therefore both end in the check
    // below.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) {
        Problem(errors, "(all)", "not a JSON object");
        return s;
    }
    if (j.contains("fullscreen")) {
        if (j["fullscreen"].is_boolean())
            s.fullscreen = j["fullscreen"].get<bool>();
        else
            Problem(errors, "fullscreen", "must be true or false");
    }
    // Pairs each field name with the member it fills, so one range check serves both sides. A
    // width of 200 fails the lower bound: s.width stays 1280 and one problem is added. A
    // fractional number such as 1280.5 is refused too, as it is not an integer.
    for (auto [field, target] : {std::pair{"width", &s.width}, std::pair{"height", &s.height}}) {
        if (!j.contains(field)) continue;
        const auto& v = j[field];
        if (v.is_number_integer() && v.get<std::int64_t>() >= MIN_SIDE && v.get<std::int64_t>() <= MAX_SIDE)
            *target = static_cast<int>(v.get<std::int64_t>());
        else
            Problem(errors, field, "must be a whole number from 320 to 8192");
    }
    if (j.contains("vsync")) {
        const auto& v = j["vsync"];
        if (v.is_number_integer() && v.get<std::int64_t>() >= 0 && v.get<std::int64_t>() <= 2)
            s.vsync = static_cast<int>(v.get<std::int64_t>());
        else
            Problem(errors, "vsync", "must be 0, 1 or 2");
    }
    if (j.contains("frameCap")) {
        const auto& v = j["frameCap"];
        if (v.is_number_integer() && v.get<std::int64_t>() >= 0 && v.get<std::int64_t>() <= 1000)
            s.frameCap = static_cast<int>(v.get<std::int64_t>());
        else
            Problem(errors, "frameCap", "must be a whole number from 0 (no cap) to 1000");
    }
    // Bindings come last, so returning here still keeps the fields read above.
    if (!j.contains("bindings")) return s;
    if (!j["bindings"].is_object()) {
        Problem(errors, "bindings", "must be an object");
        return s;
    }
    for (const auto& [name, entry] : j["bindings"].items()) {
        ControlBindings::Action action{};
        if (!ControlBindings::FromName(name, action)) {
            Problem(errors, "bindings." + name, "no such action");
            continue;
        }
        if (!entry.is_object()) {
            Problem(errors, "bindings." + name, "must be an object");
            continue;
        }
        ControlBindings::Binding b;
        bool ok = true;
        // Reads one list of the action through `read`, which fills a slot and says whether the
        // name was known. A missing list is no error and leaves those slots as a new Binding has
        // them. Bad entries clear `ok` without stopping the loop, so each one is reported with its
        // index, as in "bindings.<action>.keys[1]".
        const auto slots = [&](const char* field, auto read) {
            if (!entry.contains(field)) return;
            const auto& list = entry[field];
            if (!list.is_array() || list.size() > ControlBindings::SLOTS) {
                Problem(errors, "bindings." + name + "." + field, "must be a list of at most two names");
                ok = false;
                return;
            }
            for (std::size_t i = 0; i < list.size(); ++i)
                if (!list[i].is_string() || !read(i, list[i].get<std::string>())) {
                    Problem(errors, "bindings." + name + "." + field + "[" + std::to_string(i) + "]",
                            "not a key or button name");
                    ok = false;
                }
        };
        slots("keys", [&](std::size_t i, const std::string& key) {
            b.keys[i] = KeyNames::FromName(key);
            // FromName signals an unknown name with KeyCode::None, so an empty string must be let
            // through separately: it means an empty slot, not a mistake.
            return key.empty() || b.keys[i] != KeyCode::None;
        });
        slots("pad", [&](std::size_t i, const std::string& pad) {
            if (pad.empty()) return true;
            return KeyNames::FromName(pad, b.pads[i]);
        });
        if (!ok) continue; // a half-read action keeps the keys it had
        // Runs after both lists have been read without a problem, so an action takes its new keys
        // and pad buttons together or not at all.
        for (int slot = 0; slot < ControlBindings::SLOTS; ++slot) {
            s.bindings.BindKey(action, slot, b.keys[static_cast<std::size_t>(slot)]);
            s.bindings.BindPad(action, slot, b.pads[static_cast<std::size_t>(slot)]);
        }
    }
    return s;
}

DesktopSettings DesktopSettings::Load() {
    const std::string text = MenuPrefs::GetString(KEY);
    // Nothing stored is the normal first start, so it gives the defaults without logging; FromJson
    // would report empty text as a problem.
    if (text.empty()) return {};
    std::vector<std::string> errors;
    DesktopSettings s = FromJson(text, &errors);
    for (const std::string& e : errors)
        Log::Error(e + " (the default stands)");
    return s;
}

bool DesktopSettings::Save() const {
    return MenuPrefs::SetString(KEY, ToJson());
}

} // namespace zorbel
