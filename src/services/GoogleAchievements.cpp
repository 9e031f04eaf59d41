/*
 * Sends achievement unlocks and step counts to the games service and keeps a cached copy of its
 * list. Service turns a key into a catalogue entry and checks the sign-in; the entry's id then
 * goes to the service or into the cache lookup. After an unlock or a step change the service's
 * answer triggers ReloadAttachments, which replaces the cache, raises the version and announces
 * new unlocks. The cache thus changes only by a fetch, never directly by a request.
 */
#include "services/GoogleAchievements.h"

#include "engine/EngineContext.h"
#include "engine/SceneManager.h"
#include "services/GoogleLogin.h"
#include "services/OnlineServices.h"
#include "services/ServiceCatalogue.h"

namespace zorbel {

namespace {

struct AchievementsState {
    std::vector<AchievementState> list;
    int version = 0;
    Event<std::string_view> onUnlocked;
};

// Works without an engine context: null means there is no context or no state in it, and readers
// take that as an empty cache.
AchievementsState* Find() {
    EngineContext* context = EngineContext::TryCurrent();
    return context ? context->Find<AchievementsState>() : nullptr;
}

AchievementsState& State() {
    return EngineContext::Current().Get<AchievementsState>();
}

// The service and the catalogue entry for a key, while signed in; null otherwise.
GamesService* Service(std::string_view key, const ServiceCatalogue::Entry*& entry) {
    // The entry is looked up only after this check, so callers must test the returned service
    // before they use the entry.
    if (GoogleLogin::Status() != GoogleLogin::State::Connect) return nullptr;
    GamesService* games = OnlineServices::Current().games;
    entry = OnlineServices::Catalogue().Find(key);
    if (!games || !entry || entry->kind != ServiceCatalogue::Kind::Achievement) return nullptr;
    return games;
}

const AchievementState* Cached(const std::string& id) {
    const AchievementsState* s = Find();
    if (!s) return nullptr;
    for (const AchievementState& a : s->list)
        if (a.id == id) return &a;
    return nullptr;
}

// The service's result is ignored: the list is fetched again whether or not the request succeeded.
void Refresh(bool) {
    GoogleAchievements::ReloadAttachments();
}

} // namespace

void GoogleAchievements::Unlock(std::string_view id) {
    const ServiceCatalogue::Entry* entry = nullptr;
    if (GamesService* games = Service(id, entry)) games->UnlockAchievement(entry->id, &Refresh);
}

int GoogleAchievements::GetCurrentStep(std::string_view id) {
    const ServiceCatalogue::Entry* entry = nullptr;
    if (!Service(id, entry)) return 0;
    const AchievementState* a = Cached(entry->id);
    // A plain achievement has no total steps and gives 0; one at 3 of 10 steps gives 3.
    return a && a->totalSteps > 0 ? a->currentSteps : 0;
}

void GoogleAchievements::Increment(std::string_view id, int step) {
    const ServiceCatalogue::Entry* entry = nullptr;
    GamesService* games = Service(id, entry);
    if (!games || entry->steps == 0) return;
    const AchievementState* a = Cached(entry->id);
    // If the achievement is not in the cache yet, the request still goes out. The step is a target
    // and not an increase: to add 2 to a current 4, the caller passes 6.
    if (a && a->unlocked) return;
    games->SetAchievementSteps(entry->id, step, &Refresh);
}

void GoogleAchievements::ShowUI() {
    if (GoogleLogin::Status() != GoogleLogin::State::Connect) return;
    // The loaded check keeps a second click from stacking another copy of the page.
    if (SceneManager::IsRegistered(SCENE_NAME) && !SceneManager::IsLoaded(SCENE_NAME))
        SceneManager::LoadScene(SCENE_NAME, LoadSceneMode::Additive);
}

void GoogleAchievements::ReloadAttachments() {
    GamesService* games = OnlineServices::Current().games;
    if (!games) return;
    games->LoadAchievements([](std::vector<AchievementState> list) {
        AchievementsState& s = State();
        // What a fetch shows newly unlocked is told, so the game can show it as it happens.
        std::vector<std::string> unlocked;
        // The first fetch has no earlier list to compare with, so achievements unlocked in the
        // past are not announced as new.
        if (!s.list.empty())
            for (const AchievementState& a : list)
                if (a.unlocked)
                    for (const AchievementState& before : s.list)
                        if (before.id == a.id && !before.unlocked) unlocked.push_back(a.id);
        // Replaced only after the comparison, which needs the old list, and before the
        // notifications, so handlers already see the new list and version.
        s.list = std::move(list);
        ++s.version;
        // The service reports its own ids; this finds the catalogue key that listeners expect.
        for (const std::string& id : unlocked)
            for (const ServiceCatalogue::Entry& e : OnlineServices::Catalogue().achievements())
                if (e.id == id) s.onUnlocked(e.key);
    });
}

const std::vector<AchievementState>& GoogleAchievements::m_achievemnts() {
    return State().list;
}

int GoogleAchievements::listVersion() {
    const AchievementsState* s = Find();
    return s ? s->version : 0;
}

Event<std::string_view>& GoogleAchievements::onUnlocked() {
    return State().onUnlocked;
}

} // namespace zorbel
