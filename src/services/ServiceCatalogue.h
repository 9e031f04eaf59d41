#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/LocalGamesService.h"

namespace zorbel {

/// A text in the game's four languages; English stands in for a missing one.
struct LocalizedText {
    std::string en, es, fr, pt;
    /// The text in the language of a progress record's code (10 English, 34 Spanish, 14 French, 28
    /// Portuguese); English for any other.
    const std::string& For(int language) const;
};

/// The account configuration of the online services, read from content/services.json: every achievement,
/// leaderboard and event the game names (GPGSIds) with the service's identifier for it, its steps or order,
/// and its name and description for the in-game pages; and the publisher's addresses.
class ServiceCatalogue {
public:
    static constexpr const char* FILE_NAME = "services.json";

    enum class Kind { Achievement, Leaderboard, Event };

    struct Entry {
        std::string key; // the game's name (a GPGSIds value)
        std::string id;  // the service's identifier
        Kind kind = Kind::Achievement;
        int steps = 0;             // achievements: steps to complete, 0 for a plain one
        bool lowerIsBetter = true; // leaderboards
        LocalizedText name;
        LocalizedText description;
    };

    struct Links {
        std::string store;
        std::string feedback; // a mailbox
        std::string privacyPolicy;
        std::string crossPromotionLink;
        std::string crossPromotionPicture;
    };

    /// Reads `contentDir`/services.json. Each problem goes to errors() as "services.json: <field>: <reason>"
    /// and the entry it spoils is left out (the wrappers then skip it).
    static ServiceCatalogue Load(const std::filesystem::path& contentDir);
    /// The same from a text.
    static ServiceCatalogue Parse(std::string_view text);

    /// By the game's key; null when the catalogue has no such entry.
    const Entry* Find(std::string_view key) const;
    const std::vector<Entry>& achievements() const { return m_achievements; }
    const std::vector<Entry>& leaderboards() const { return m_leaderboards; }
    const std::vector<Entry>& events() const { return m_events; }
    const Links& links() const { return m_links; }
    const std::vector<std::string>& errors() const { return m_errors; }
    /// What the local games profile needs to know of the entries.
    LocalGamesService::Definitions Definitions() const;

    /// Identifiers are used in store keys: 1 to 100 of a-z, 0-9, '.', '_' and '-'.
    static bool IsValidId(std::string_view id);

private:
    void Index();

    std::vector<Entry> m_achievements;
    std::vector<Entry> m_leaderboards;
    std::vector<Entry> m_events;
    std::map<std::string, std::pair<Kind, std::size_t>, std::less<>> m_byKey; // where each key's entry is
    Links m_links;
    std::vector<std::string> m_errors;
};

} // namespace zorbel
