/*
 * Holds one table per shipped language and answers text lookups from the table in use, through a
 * single component kept in `instace`. Load fills `data` and SetLanguage then picks the index that
 * Find reads through; GetText, Lookup and Say build on Find, each with its own answer for a
 * missing key. Choose stores the player's language and switches the running manager. While
 * languageForThisRun is not 0 it outranks the stored language in Load, Start and Apply.
 */
#include "ui/lang/LanguageManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "progress/GamePrefs.h"
#include "progress/SystemLanguage.h"
#include "ui/lang/LanguageKey.h"
#include "ui/lang/TraductionBehaviour.h"

namespace zorbel {

namespace {

constexpr LanguageManager::Shipped SHIPPED[] = {
    {SystemLanguage::ENGLISH, "en.lang"},
    {SystemLanguage::SPANISH, "es.lang"},
    {SystemLanguage::FRENCH, "fr.lang"},
    {SystemLanguage::PORTUGUESE, "pt.lang"},
};
constexpr std::size_t SHIPPED_COUNT = std::size(SHIPPED);

// The place of `language` in SHIPPED, or SHIPPED_COUNT when it is not there; callers must test for
// that before indexing.
std::size_t CycleIndex(std::int32_t language) {
    for (std::size_t i = 0; i < SHIPPED_COUNT; ++i)
        if (SHIPPED[i].language == language) return i;
    return SHIPPED_COUNT;
}

} // namespace

std::span<const LanguageManager::Shipped> LanguageManager::Languages() {
    return SHIPPED;
}

std::int32_t LanguageManager::FromName(std::string_view name) {
    for (const Shipped& shipped : SHIPPED) {
        const std::string_view file = shipped.file;
        // "fr.lang" is cut at its first dot and compared as "fr". The match is exact, so "FR"
        // gives 0.
        if (!name.empty() && file.substr(0, file.find('.')) == name) return shipped.language;
    }
    return 0;
}

LanguageManager* LanguageManager::Create(const std::filesystem::path& contentDir) {
    // An existing manager is returned as it is: `contentDir` is not read again.
    if (LanguageManager* existing = instace) return existing;
    GameObject* go = GameObject::Create("LanguageManager");
    auto* manager = go->AddComponent<LanguageManager>();
    manager->Load(contentDir);
    return manager;
}

void LanguageManager::Load(const std::filesystem::path& contentDir) {
    data.clear();
    for (const Shipped& shipped : SHIPPED) {
        const std::filesystem::path path = contentDir / "lang" / shipped.file;
        // A table that failed to load still gets its entry, with a null set. SetLanguage can then
        // select that language, and Find answers null instead of searching another language's
        // table.
        data.push_back({shipped.language, LanguageSet::Load(path, std::string("lang/") + shipped.file)});
    }
    // SetLanguage leaves the index alone when no entry matches, so it has to start on a valid one:
    // 0, English.
    m_index = 0;
    const std::int32_t forced = languageForThisRun;
    SetLanguage(forced != 0 ? forced : CurrentLanguage);
}

void LanguageManager::Awake() {
    if (instace && instace != this) {
        Destroy(gameObject());
        return;
    }
    instace = this;
    DontDestroyOnLoad(gameObject());
}

void LanguageManager::Start() {
    // Made after the record loaded (a scene shown alone), the manager has missed the facade's hook.
    if (instace != this) return;
    if (const std::int32_t forced = languageForThisRun; forced != 0)
        SetLanguage(forced);
    else if (GamePrefs::instance)
        SetLanguage(GamePrefs::Language());
}

void LanguageManager::OnDestroy() {
    // A duplicate that destroys itself in Awake also comes through here, and must not clear the
    // slot of the manager that stays.
    if (instace == this) instace = nullptr;
}

void LanguageManager::SetLanguage(std::int32_t language) {
    // Set even when no entry of `data` matches. After French (index 2), an unknown 99 makes
    // CurrentLanguage 99 while lookups stay on the French table.
    CurrentLanguage = language;
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (data[i].language == language) {
            m_index = static_cast<int>(i);
            break;
        }
    }
    // Has to come after the index is set, since translations are looked up through it.
    TraductionBehaviour::UpdateAll();
}

const std::string* LanguageManager::Find(std::string_view key) const {
    if (m_index < 0 || static_cast<std::size_t>(m_index) >= data.size()) return nullptr;
    const LanguageSet* set = data[static_cast<std::size_t>(m_index)].languageSet.get();
    if (!set) return nullptr;
    // Most keys are written in lookup form already: look them up as they are.
    if (LanguageKey::IsPlain(key)) return set->Find(key);
    return set->Find(LanguageKey::ForLookup(key));
}

std::string LanguageManager::GetText(std::string_view key) const {
    const std::string* text = Find(key);
    return text ? *text : std::string(key);
}

std::string LanguageManager::RemoveColors(std::string_view text) {
    return LanguageKey::RemoveColors(text);
}

std::int32_t LanguageManager::Shown() {
    const LanguageManager* manager = instace;
    return manager ? manager->CurrentLanguage : GamePrefs::Language();
}

const std::string* LanguageManager::Lookup(std::string_view key) {
    const LanguageManager* manager = instace;
    return manager ? manager->Find(key) : nullptr;
}

const char* LanguageManager::Say(const char* key, const char* english) {
    const std::string* text = key ? Lookup(key) : nullptr;
    return text ? text->c_str() : english;
}

std::int32_t LanguageManager::NextLanguage(std::int32_t current) {
    const std::size_t i = CycleIndex(current);
    // Portuguese is at 3, so (3 + 1) % 4 = 0 wraps round to English.
    return i == SHIPPED_COUNT ? SystemLanguage::ENGLISH : SHIPPED[(i + 1) % SHIPPED_COUNT].language;
}

std::int32_t LanguageManager::PreviousLanguage(std::int32_t current) {
    const std::size_t i = CycleIndex(current);
    // Adding the count first keeps the unsigned index from going below zero: English at 0 gives (0
    // + 4 - 1) % 4 = 3, Portuguese.
    return i == SHIPPED_COUNT ? SystemLanguage::ENGLISH
                              : SHIPPED[(i + SHIPPED_COUNT - 1) % SHIPPED_COUNT].language;
}

void LanguageManager::Choose(std::int32_t language) {
    const std::int32_t chosen = SystemLanguage::Pick(language);
    // Cleared before the choice is stored, so that an Apply coming after it goes by the choice and
    // not by the run's language.
    languageForThisRun = 0;
    GamePrefs::SetLanguage(chosen);
    if (LanguageManager* manager = instace) manager->SetLanguage(chosen);
}

void LanguageManager::Next() {
    // Steps from the stored language, not the one shown: with English stored and French forced for
    // the run, this chooses Spanish.
    Choose(NextLanguage(GamePrefs::Language()));
}

void LanguageManager::Previous() {
    Choose(PreviousLanguage(GamePrefs::Language()));
}

std::int32_t LanguageManager::DeviceLanguage() {
    return SystemLanguage::Pick(SystemLanguage::Detect());
}

void LanguageManager::Apply(std::int32_t language) {
    const std::int32_t forced = languageForThisRun;
    if (LanguageManager* manager = instace) manager->SetLanguage(forced != 0 ? forced : language);
}

} // namespace zorbel
