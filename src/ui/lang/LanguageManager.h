#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/ContextValue.h"
#include "ui/lang/LanguageSet.h"

namespace zorbel {

/// The game's languages and their tables: which table texts are looked up in, and the player's choice of
/// language. One for the whole run (kept across scene loads); a second one made later destroys itself.
///
/// Languages are the platform's system-language values (English 10, French 14, Portuguese 28, Spanish 34).
/// The chosen one is the progress record's `language`: the record's load switches the manager to it (give
/// the progress facade `Apply` as its language hook), and the settings page moves it with Next, Previous or
/// Choose, which switch and store together.
class LanguageManager : public Component {
public:
    static constexpr InstanceSlot<LanguageManager> instace{};

    /// A language and its table (null when the table could not be read: its texts show in English).
    struct LanguageData {
        std::int32_t language = 10;
        std::shared_ptr<LanguageSet> languageSet;
    };
    /// A language the game ships, and its table file under content/lang.
    struct Shipped {
        std::int32_t language;
        const char* file;
    };
    /// English, Spanish, French, Portuguese: the settings page's cycle, in its order.
    static std::span<const Shipped> Languages();
    /// The language of a short name ("en", "es", "fr", "pt": its table's name), or 0.
    static std::int32_t FromName(std::string_view name);

    struct RunTag {};
    /// A language for this run instead of the stored one (--language; 0: the stored one). The record keeps
    /// its own; a choice on the settings page ends it.
    static constexpr ContextValue<std::int32_t, RunTag> languageForThisRun{0};

    /// Makes the manager on an object of its own that stays across scene loads, with the tables of
    /// `contentDir`/lang; the one that exists already when there is one.
    static LanguageManager* Create(const std::filesystem::path& contentDir);
    /// Reads the shipped tables of `contentDir`/lang into `data`.
    void Load(const std::filesystem::path& contentDir);

    /// Makes `language` the current one and its table, the first of `data` for it, the one in use (a
    /// language without a table keeps the table in use), then translates everything shown.
    void SetLanguage(std::int32_t language);
    /// The text of `key`, in the table in use: compared without regard to case, a line feed as a space, its
    /// colour tags left out. Not there: `key` itself, as it was.
    std::string GetText(std::string_view key) const;
    /// The text of `key` in the table in use, or null.
    const std::string* Find(std::string_view key) const;
    /// `text` without its colour tags ("<color=...>", "</color>", in any case).
    static std::string RemoveColors(std::string_view text);

    /// The language the texts are shown in: the running manager's, or the stored one without a manager. What
    /// a page that picks a language's version itself (a worded picture, a name in four languages) goes by.
    static std::int32_t Shown();
    /// The running manager's text of `key`, or null (no manager, or no such key).
    static const std::string* Lookup(std::string_view key);
    /// A page's text: the translation of `key`, or `english` when there is none. The pointer lives as long as
    /// the manager or `english`.
    static const char* Say(const char* key, const char* english);

    /// The language after and before `current` in the settings page's cycle; a code the game does not speak
    /// is followed (and preceded) by English.
    static std::int32_t NextLanguage(std::int32_t current);
    static std::int32_t PreviousLanguage(std::int32_t current);
    /// The settings page's choice: switches to `language` and stores it in the progress record (saved with
    /// the record's next save). A code the game does not speak is taken as English.
    static void Choose(std::int32_t language);
    /// Choose the next or the previous language of the cycle from the stored one.
    static void Next();
    static void Previous();
    /// The device's language when the game speaks it, else English: what a new record starts with.
    static std::int32_t DeviceLanguage();
    /// The progress facade's language hook: switches the running manager, if any, to `language` (or to the
    /// run's own language when one was given).
    static void Apply(std::int32_t language);

    /// The language shown now.
    std::int32_t CurrentLanguage = 10;

    std::vector<LanguageData> data;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int m_index = 0;
};

} // namespace zorbel
