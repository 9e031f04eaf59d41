/*
 * Turns the text of services.json into lists of achievements, leaderboards and events plus a set
 * of addresses, and answers look-ups by the game's key. Load reads the file and hands its text to
 * Parse, which checks each entry, keeps only those without a problem, compares the result with the
 * keys the code names, reads the links and builds the index last. Problems are collected as texts
 * in the catalogue and do not stop the reading, unless the text is not JSON or its root fails its
 * check.
 */
#include "services/ServiceCatalogue.h"

#include <array>
#include <fstream>
#include <iterator>
#include <set>

#include "core/ContentChecker.h"
#include "engine/Log.h"
#include "platform/services/LinkOpener.h"
#include "services/GPGSIds.h"

namespace zorbel {

namespace {

using Json = nlohmann::json;

// Every key the game's code names; each must be in the file.
constexpr std::array<const char*, 26> ACHIEVEMENT_KEYS = {GPGSIds::achievement_safe_driver,
                                                          GPGSIds::achievement_acceleration,
                                                          GPGSIds::achievement_no_nos,
                                                          GPGSIds::achievement_straight_shot,
                                                          GPGSIds::achievement_smooth_operator,
                                                          GPGSIds::achievement_by_a_hair,
                                                          GPGSIds::achievement_x_10,
                                                          GPGSIds::achievement_x_25,
                                                          GPGSIds::achievement_x_50,
                                                          GPGSIds::achievement_x_100,
                                                          GPGSIds::achievement_red_desert,
                                                          GPGSIds::achievement_black_coyote,
                                                          GPGSIds::achievement_sea_breeze,
                                                          GPGSIds::achievement_water__sun,
                                                          GPGSIds::achievement_snow_white,
                                                          GPGSIds::achievement_cosmo,
                                                          GPGSIds::achievement_silent_night,
                                                          GPGSIds::achievement_jazz_session,
                                                          GPGSIds::achievement_rebel_way,
                                                          GPGSIds::achievement_penniless,
                                                          GPGSIds::achievement_super_collector,
                                                          GPGSIds::achievement_millionaire,
                                                          GPGSIds::achievement_crash_dummy,
                                                          GPGSIds::achievement_hardheaded,
                                                          GPGSIds::achievement_tough_guy,
                                                          GPGSIds::achievement_collector};
constexpr std::array<const char*, 8> LEADERBOARD_KEYS = {
    GPGSIds::leaderboard_red_desert_day_time,    GPGSIds::leaderboard_red_desert_night_time,
    GPGSIds::leaderboard_ocean_pacific_day_time, GPGSIds::leaderboard_ocean_pacific_night_time,
    GPGSIds::leaderboard_snow_woods_day_time,    GPGSIds::leaderboard_snow_woods_night_time,
    GPGSIds::leaderboard_big_city_day_time,      GPGSIds::leaderboard_big_city_night_time};
// The quest's key is checked with the events, so it has to be listed under "events" in the file.
constexpr std::array<const char*, 3> EVENT_KEYS = {
    GPGSIds::event_pass_a_vehicle, GPGSIds::event_drive_one_kilometer, GPGSIds::quest_master_motorist};

// Returns whether the entry may be kept, not whether a text was read: an absent optional text
// gives true and leaves `out` empty. A text that is present must be an object with a non-empty
// "en", even when the text itself is optional.
bool ReadText(ContentChecker& check, const Json& obj, const std::string& path, const char* key,
              LocalizedText& out, bool required) {
    const Json* j = check.Field(obj, path, key, required ? "is missing" : nullptr);
    if (!j) return !required;
    const std::string at = ContentChecker::Join(path, key);
    if (!check.Object(*j, at, {"en", "es", "fr", "pt"})) return false;
    if (!check.Text(*j, at, "en", out.en, "must be a non-empty text", "is missing")) return false;
    std::string* others[] = {&out.es, &out.fr, &out.pt};
    const char* names[] = {"es", "fr", "pt"};
    // The results are ignored on purpose of the fallback: a translation that cannot be read does
    // not cost the entry, since For() shows English in its place.
    for (int i = 0; i < 3; ++i)
        check.Text(*j, at, names[i], *others[i]);
    return true;
}

// Returns the address, or an empty string once the problem is reported, so a caller can store the
// result without a test. `mailbox` chooses between a bare mail address and a web address.
std::string ReadAddress(ContentChecker& check, const Json& links, const char* key, bool mailbox) {
    std::string value;
    if (!check.Text(links, "links", key, value, "must be a non-empty text", "is missing")) return {};
    if (mailbox) {
        const bool ok = value.find('@') != std::string::npos && value.find(':') == std::string::npos &&
                        LinkOpener::IsAllowed("mailto:" + value);
        if (ok) return value;
        check.Fail(ContentChecker::Join("links", key), "must be a mailbox such as name@example.org");
        return {};
    }
    // IsAllowed is also what passes the mailto form above, so that scheme has to be shut out here
    // to leave web addresses only.
    if (LinkOpener::IsAllowed(value) && !value.starts_with("mailto:")) return value;
    check.Fail(ContentChecker::Join("links", key), "must be an http or https address");
    return {};
}

} // namespace

// Code 10 needs no case because English is the starting choice. An empty translation falls back to
// English as well, so code 14 with an empty `fr` gives `en`. The reference points into this object
// and lasts no longer than it.
const std::string& LocalizedText::For(int language) const {
    const std::string* chosen = &en;
    if (language == 34) chosen = &es;
    if (language == 14) chosen = &fr;
    if (language == 28) chosen = &pt;
    return chosen->empty() ? en : *chosen;
}

// Capitals are refused, not converted: "abc-1" passes and "Abc-1" does not. The characters are
// compared directly, so the locale has no influence.
bool ServiceCatalogue::IsValidId(std::string_view id) {
    if (id.empty() || id.size() > 100) return false;
    for (char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-'))
            return false;
    return true;
}

// Stores positions instead of pointers, so the map stays right when the catalogue is copied or
// moved, as it is when Start assigns the result of Load. It must run again after any change to the
// three lists. emplace would keep the first of two equal keys, but Parse lets none through.
void ServiceCatalogue::Index() {
    m_byKey.clear();
    for (std::size_t i = 0; i < m_achievements.size(); ++i)
        m_byKey.emplace(m_achievements[i].key, std::pair{Kind::Achievement, i});
    for (std::size_t i = 0; i < m_leaderboards.size(); ++i)
        m_byKey.emplace(m_leaderboards[i].key, std::pair{Kind::Leaderboard, i});
    for (std::size_t i = 0; i < m_events.size(); ++i)
        m_byKey.emplace(m_events[i].key, std::pair{Kind::Event, i});
}

// The map's transparent comparison takes the string_view without building a string. The kind picks
// the list and the index the entry in it. The pointer is good only while this catalogue lives and
// its lists are unchanged.
const ServiceCatalogue::Entry* ServiceCatalogue::Find(std::string_view key) const {
    auto it = m_byKey.find(key);
    if (it == m_byKey.end()) return nullptr;
    const auto [kind, index] = it->second;
    const std::vector<Entry>& list = kind == Kind::Achievement   ? m_achievements
                                     : kind == Kind::Leaderboard ? m_leaderboards
                                                                 : m_events;
    return &list[index];
}

// An unreadable file gives a catalogue with one error and no entries, so Find returns null for
// every key. Parse is not reached, which spares the log a message for each key the game names.
ServiceCatalogue ServiceCatalogue::Load(const std::filesystem::path& contentDir) {
    std::ifstream in(contentDir / FILE_NAME, std::ios::binary);
    if (!in) {
        ServiceCatalogue empty;
        empty.m_errors.push_back(Log::Cat(FILE_NAME, ": cannot be read from ", contentDir.string()));
        return empty;
    }
    return Parse(std::string(std::istreambuf_iterator<char>(in), {}));
}

ServiceCatalogue ServiceCatalogue::Parse(std::string_view text) {
    ServiceCatalogue c;
    ContentChecker check(FILE_NAME, c.m_errors);
    // The last argument turns exceptions off: bad JSON comes back as a discarded value, tested
    // next, instead of being thrown.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        c.m_errors.push_back(Log::Cat(FILE_NAME, ": is not valid JSON"));
        return c;
    }
    if (!check.Object(root, "", {"achievements", "leaderboards", "events", "links"})) return c;

    // Shared by the three readList calls, so a key or id may not appear twice even across lists,
    // such as once in the achievements and once in the events. Index needs this, as it puts all
    // the keys into one map.
    std::set<std::string, std::less<>> keys, ids;
    auto readList = [&](const char* field, Kind kind, std::vector<Entry>& out) {
        const Json* list = check.Field(root, "", field, "is missing");
        if (!list) return;
        if (!list->is_array()) return check.Fail(field, "must be a list");
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string at = ContentChecker::Item(field, i);
            const Json& j = (*list)[i];
            // Each kind has its own set of fields: steps and description belong to achievements,
            // order to leaderboards.
            const bool object =
                kind == Kind::Achievement ? check.Object(j, at, {"key", "id", "steps", "name", "description"})
                : kind == Kind::Leaderboard ? check.Object(j, at, {"key", "id", "order", "name"})
                                            : check.Object(j, at, {"key", "id", "name"});
            if (!object) continue;
            Entry e;
            e.kind = kind;
            bool ok = check.Text(j, at, "key", e.key, "must be a non-empty text", "is missing");
            // The call stands before `&& ok` so that it runs even when the key was bad, and both
            // problems are reported in one pass. The two ReadText calls below follow the same
            // pattern.
            ok = check.Text(j, at, "id", e.id, "must be a non-empty text", "is missing") && ok;
            if (ok && !IsValidId(e.id)) {
                check.Fail(ContentChecker::Join(at, "id"), "must be 1 to 100 of a-z, 0-9, '.', '_' and '-'");
                ok = false;
            }
            // Only an entry with a sound key and id claims its key. The claim stays even if a
            // later check drops the entry: if the first "a" has a bad name, a second "a" is still
            // reported as listed twice.
            if (ok && !keys.insert(e.key).second) {
                check.Fail(ContentChecker::Join(at, "key"), "'" + e.key + "' is listed twice");
                ok = false;
            }
            if (ok && !ids.insert(e.id).second) {
                check.Fail(ContentChecker::Join(at, "id"), "'" + e.id + "' is used twice");
                ok = false;
            }
            ok = ReadText(check, j, at, "name", e.name, true) && ok;
            if (kind == Kind::Achievement) {
                ok = ReadText(check, j, at, "description", e.description, false) && ok;
                std::int64_t steps = 0;
                // Without "steps" the achievement keeps 0 and is a plain one. The upper bound of
                // 1000000 also means that the cast to int below loses nothing.
                if (j.contains("steps") &&
                    !check.Int(j, at, "steps", 0, 1000000, ContentChecker::IntWords::FromTo, steps))
                    ok = false;
                e.steps = static_cast<int>(steps);
            }
            // Without "order" the entry keeps its default, where lower is better. "highest" turns
            // that off, and any other value drops the entry.
            if (kind == Kind::Leaderboard && j.contains("order")) {
                std::string order;
                if (check.Text(j, at, "order", order) && (order == "lowest" || order == "highest"))
                    e.lowerIsBetter = order == "lowest";
                else {
                    check.Fail(ContentChecker::Join(at, "order"), "must be \"lowest\" or \"highest\"");
                    ok = false;
                }
            }
            // The entry is moved away here, so this has to stay the last use of `e`.
            if (ok) out.push_back(std::move(e));
        }
    };
    readList("achievements", Kind::Achievement, c.m_achievements);
    readList("leaderboards", Kind::Leaderboard, c.m_leaderboards);
    readList("events", Kind::Event, c.m_events);

    // Searches the entries that were kept, so one dropped above for a bad id is reported a second
    // time as missing, which shows that the game will lack it. When the whole list is absent from
    // the file, readList has said so once and the names are not reported one by one.
    auto expect = [&](const char* field, const auto& names, const std::vector<Entry>& list) {
        for (const char* name : names) {
            bool found = false;
            for (const Entry& e : list)
                found = found || e.key == name;
            if (!found && root.contains(field))
                check.Fail(field, std::string("'") + name + "' is missing (the game reports it)");
        }
    };
    expect("achievements", ACHIEVEMENT_KEYS, c.m_achievements);
    expect("leaderboards", LEADERBOARD_KEYS, c.m_leaderboards);
    expect("events", EVENT_KEYS, c.m_events);

    // Each address is judged alone: a bad "store" is left empty and the other four are still read.
    // Without a usable "links" object all five stay empty.
    if (const Json* links = check.Field(root, "", "links", "is missing")) {
        if (check.Object(
                *links, "links",
                {"store", "feedback", "privacyPolicy", "crossPromotionLink", "crossPromotionPicture"})) {
            c.m_links.store = ReadAddress(check, *links, "store", false);
            c.m_links.feedback = ReadAddress(check, *links, "feedback", true);
            c.m_links.privacyPolicy = ReadAddress(check, *links, "privacyPolicy", false);
            c.m_links.crossPromotionLink = ReadAddress(check, *links, "crossPromotionLink", false);
            c.m_links.crossPromotionPicture = ReadAddress(check, *links, "crossPromotionPicture", false);
        }
    }
    // The lists are final only here. The early returns above need no index, because their lists
    // are empty.
    c.Index();
    return c;
}

// Hands over the services' identifiers, not the game's keys, so whoever works with the profile has
// to translate a key through Find first.
LocalGamesService::Definitions ServiceCatalogue::Definitions() const {
    LocalGamesService::Definitions d;
    for (const Entry& e : m_achievements)
        d.achievements.push_back({e.id, e.steps});
    for (const Entry& e : m_leaderboards)
        d.leaderboards.push_back({e.id, e.lowerIsBetter});
    for (const Entry& e : m_events)
        d.events.push_back(e.id);
    return d;
}

} // namespace zorbel
