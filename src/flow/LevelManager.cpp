/*
 * Routes scene changes through static operations that act on the one manager found in `instance`.
 * Add lays a page over the current scenes at once, while Queue notes a name that
 * RemoveAtEndOfFrame takes off later. Work that spans frames runs in routines whose handles are
 * kept, so a newer request can stop an older one. A race goes from LoadLevel, which stores the
 * index and opens the pre-race page, to LevelLoad, which brings the level in under it, and then to
 * LoadInGame, which swaps that page for the HUD, controls and countdown.
 */
#include "flow/LevelManager.h"

#include <algorithm>

#include "core/Game.h"
#include "core/GameAudio.h"
#include "core/GameServices.h"
#include "core/Hermes.h"
#include "core/RaceState.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "flow/ErrorPage.h"
#include "flow/FlowScenes.h"
#include "flow/InGame.h"
#include "flow/PausePage.h"
#include "flow/QuickLoadingUI.h"
#include "flow/QuitUI.h"
#include "progress/GamePrefs.h"
#include "progress/GoogleStats.h"

namespace zorbel {

namespace {
// LevelLoad and QuickLoad wait this many frames after asking for their loading page, so it can be
// built before the larger load starts.
constexpr int LOAD_WAIT_FRAMES = 3;
// Seconds between the LoadStats call and the results page.
constexpr float STATS_DELAY = 0.8f;
// Frames the error page has to appear before its message is given up on.
constexpr int ERROR_PAGE_FRAMES = 10;
// Room reserved up front for queued names; a longer queue still works, as the vector grows.
constexpr std::size_t REMOVALS_CAPACITY = 16;

// The levels whose unlocking unlocks an achievement, and the achievements' keys in the services' catalogue.
constexpr struct {
    // Counted from 0 as in `levels`, so 3 is the fourth level.
    int index;
    const char* key;
} UNLOCK_ACHIEVEMENTS[] = {{3, "achievement_red_desert"},    {8, "achievement_black_coyote"},
                           {14, "achievement_sea_breeze"},   {20, "achievement_water__sun"},
                           {25, "achievement_snow_white"},   {30, "achievement_cosmo"},
                           {37, "achievement_silent_night"}, {44, "achievement_jazz_session"}};

// A static object, so the reference CurrentLevel and NextLevel return stays valid when there is no
// manager or no level.
const Level& NoLevel() {
    static const Level none;
    return none;
}

// Either flag counts as finished, which lets CompletedCurrentLevel leave a Perfect level as it is.
bool Finished(LevelStatus status) {
    return HasFlag(status, LevelStatus::Completed) || HasFlag(status, LevelStatus::Perfect);
}
} // namespace

// The level flow as the lower layers see it: the manager's own operations.
class LevelManager::Flow final : public LevelFlow {
public:
    const Level& CurrentLevel() const override { return LevelManager::CurrentLevel(); }
    const Level& NextLevel() const override { return LevelManager::NextLevel(); }
    int CurrentLevelIndex() const override { return LevelManager::CurrentLevelIndex(); }
    void LoadCountDownTime() override { LevelManager::LoadCountDownTime(); }
    void UnloadCountDawnStartGame() override { LevelManager::UnloadCountDawnStartGame(); }
    void LoadPause() override { LevelManager::LoadPause(); }
    void UnloadPause() override { LevelManager::UnloadPause(); }
    void LoadGameOver(DeathCause cause) override { LevelManager::LoadGameOver(cause); }
    void LoadResurrect() override { LevelManager::LoadResurrect(); }
    void UnloadResurrect() override { LevelManager::UnloadResurrect(); }
    void LoadPromtConfirm() override { LevelManager::LoadPromtConfirm(); }
    void UnloadPromtConfirm() override { LevelManager::UnloadPromtConfirm(); }
    void Confirm(std::function<void()> onLeave) override { LevelManager::Confirm(std::move(onLeave)); }
    // The one operation here that goes to InGame instead of the manager.
    void FinishLevel(bool helmetSkinCounts) override { InGame::RecordLevelDone(helmetSkinCounts); }
    void LoadConfiguration() override { LevelManager::LoadConfiguration(); }
    void LoadTutorial() override { LevelManager::LoadTutorial(); }
    void ReloadLevel() override { LevelManager::ReloadLevel(); }
    void LoadNextLevel() override { LevelManager::LoadNextLevel(); }
    void LoadLevelSelected() override { LevelManager::LoadLevelSelected(); }
    void LoadStore() override { LevelManager::LoadStore(); }
    void LoadHome() override { LevelManager::LoadHome(); }
};

// ---- life ----

LevelManager::LevelManager() = default;
// Defined here because the unique_ptr to Flow can be destroyed only where Flow is a complete type.
LevelManager::~LevelManager() = default;

void LevelManager::Awake() {
    // A second manager destroys its own object and leaves before touching the installed flow, the
    // subscriptions or the removal routine of the first.
    if (instance && instance != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    m_flow = std::make_unique<Flow>();
    // LevelFlow gets a raw pointer while m_flow keeps ownership, so OnDestroy must uninstall it
    // before the member goes.
    LevelFlow::Install(m_flow.get());
    m_removeScenes.reserve(REMOVALS_CAPACITY);
    Keep(Hermes::Subscribe(HermesEvent::GameWin, Hermes::Callback([] {})));
    Keep(Hermes::Subscribe(HermesEvent::GameLost, Hermes::Callback::From<&LevelManager::OnGameLost>(this)));
    DontDestroyOnLoad(gameObject());
    // Queued removals are carried out by this routine alone; if it stopped, pages passed to Queue
    // would stay on screen.
    StartRoutine(RemoveAtEndOfFrame());
}

void LevelManager::Start() {
    // The record is in once the progress facade has started, which was made before this manager.
    if (instance == this) Initialize();
}

void LevelManager::OnDestroy() {
    // A rejected duplicate comes through here too and must not uninstall the flow of the manager
    // in charge.
    if (instance != this) return;
    LevelFlow::Install(nullptr);
    instance = nullptr;
}

void LevelManager::Initialize() {
    if (levels.empty()) {
        Log::Error("LevelManager: no levels");
        return;
    }
    const std::string& first = levels.front().levelName;
    // Takes off the one flag and keeps the rest, so a first level already completed stays
    // completed. UnlockNextLevel stops at index 1 and would not open this level.
    GamePrefs::SetLevelStatus(first, GamePrefs::GetLevelStatus(first) & ~LevelStatus::Bloked);
    // With nothing selected yet, the first level becomes the selection; an earlier choice is kept.
    if (GamePrefs::SelectedLevel().empty()) GamePrefs::SetSelectedLevel(first);
}

void LevelManager::OnGameLost() {
    GameAudio::Current().PlayMusicEvent("Lost");
}

// ---- levels ----

const Level& LevelManager::CurrentLevel() {
    const LevelManager* manager = instance;
    if (!manager || manager->levels.empty()) return NoLevel();
    // The index is a public value, so it is brought into range before use: with 10 levels, 12
    // reads level 9 and -1 reads level 0.
    const int i = std::clamp(CurrentLevelIndex(), 0, static_cast<int>(manager->levels.size()) - 1);
    return manager->levels[static_cast<std::size_t>(i)];
}

const Level& LevelManager::NextLevel() {
    const LevelManager* manager = instance;
    if (!manager || manager->levels.empty()) return NoLevel();
    const int last = static_cast<int>(manager->levels.size()) - 1;
    // With 10 levels and the current index 9, 10 is clamped back to 9, so moving on from the last
    // level plays it again.
    return manager->levels[static_cast<std::size_t>(std::clamp(CurrentLevelIndex() + 1, 0, last))];
}

int LevelManager::GetLevelIndex(std::string_view levelName) {
    const LevelManager* manager = instance;
    if (!manager) return 0;
    for (std::size_t i = 0; i < manager->levels.size(); ++i)
        if (manager->levels[i].levelName == levelName) return static_cast<int>(i);
    return 0;
}

// ---- loading a level ----

void LevelManager::LoadLevel(const std::string& levelName) {
    // An unknown name comes back as index 0 and therefore loads the first level, with no error
    // logged.
    LoadLevel(GetLevelIndex(levelName), nullptr);
}

void LevelManager::LoadLevel(int index, std::function<void()> onLoad) {
    LevelManager* manager = instance;
    if (!manager || manager->levels.empty()) {
        Log::Error("LevelManager: no level to load");
        return;
    }
    // Stored first, because CurrentLevel reads it for the selection below and LevelLoad reads it
    // again after its wait.
    s_currentLevelIndex = std::clamp(index, 0, static_cast<int>(manager->levels.size()) - 1);
    // The level raced is the selected one, however it was reached (the next-level button, a restart): its
    // end marks this level played, which the next level's unlocking asks for.
    GamePrefs::SetSelectedLevel(CurrentLevel().levelName);
    // Every load starts the race's achievement flags clean, a restart too.
    GoogleStats::Reset();
    // Anything still pending from the scenes being left is stopped: late results, a full-screen
    // move or an earlier level load would otherwise act on the new one.
    manager->StopRoutine(manager->m_stats);
    manager->StopRoutine(manager->m_quickLoad);
    manager->StopRoutine(manager->m_levelLoad);
    // These names belong to pages the Single load replaces; kept, they could hit a page of the
    // same name opened afterwards.
    manager->m_removeScenes.clear();
    SceneManager::LoadScene(FlowScenes::LOADING_POWERS, LoadSceneMode::Single);
    manager->m_levelLoad = manager->StartRoutine(manager->LevelLoad(std::move(onLoad)));
}

// Waits for the pre-race page, loads the level beside it while reporting progress, then offers the
// play button. The race itself starts later, when LoadInGame is called.
Routine LevelManager::LevelLoad(std::function<void()> onLoad) {
    co_await WaitFrames(LOAD_WAIT_FRAMES);
    const std::string name = CurrentLevel().levelName;
    // Looked up again at each use, since the page can be destroyed between two frames. The owner's
    // Ref tells whether it still exists; m_loadingPage is a plain pointer and could not.
    auto page = [this]() -> LoadingPage* { return m_loadingOwner.Get() ? m_loadingPage : nullptr; };
    if (LoadingPage* p = page()) p->SetLoadProgress(0.0f);
    // Additive, so the level arrives under the page instead of replacing it.
    m_levelOperation = SceneManager::LoadSceneAsync(name, LoadSceneMode::Additive);
    // No operation means the scene could not be requested; the routine ends here and onLoad is not
    // run.
    if (!m_levelOperation) {
        Log::Error(Log::Cat("LevelManager: the level '", name, "' has no scene"));
        co_return;
    }
    // The level is the active scene from the moment it is built, before its objects start: what they make
    // (the rider, its camera, the traffic) belongs to the level, not to the page over it.
    m_levelOperation->completed.Add([](AsyncOperation& done) {
        if (Scene* level = done.scene(); level && level->isLoaded()) SceneManager::SetActiveScene(level);
    });
    // Progress is polled once a frame until the operation is done.
    while (!m_levelOperation->isDone()) {
        if (LoadingPage* p = page()) p->SetLoadProgress(m_levelOperation->progress());
        co_await NextFrame();
    }
    if (LoadingPage* p = page()) p->ShowPlay();
    co_await NextFrame();
    // Released before onLoad runs, so the callback finds no level operation held from this load.
    m_levelOperation.reset();
    if (onLoad) onLoad();
}

void LevelManager::ReloadLevel() {
    // A restart takes the whole path of a first load, pre-race page included.
    LoadLevel(CurrentLevelIndex(), nullptr);
}

void LevelManager::LoadNextLevel() {
    // The name is turned back into an index, and the first match wins, so level names must be
    // unique for this to reach the right level.
    LoadLevel(NextLevel().levelName);
}

void LevelManager::SetLoadingPage(Component* owner, LoadingPage* page) {
    if (LevelManager* manager = instance) {
        // The owner is the component whose life is watched and the page is the interface that gets
        // called; a null owner clears both.
        manager->m_loadingOwner = owner;
        manager->m_loadingPage = owner ? page : nullptr;
    }
}

// ---- the race ----

void LevelManager::LoadInGame() {
    GameServices::Current().ReportOpenLevel(CurrentLevel().levelName);
    // Only the page is taken off: the level loaded under it is already the active scene.
    SceneManager::UnloadSceneAsync(FlowScenes::LOADING_POWERS);
    Add(FlowScenes::CONTROL_HUD);
    // Goes through the reload, which first takes off any control scene still loaded, so two sets
    // of controls do not overlap.
    ReloadControls();
    Add(FlowScenes::COUNT_DOWN);
}

const char* LevelManager::ControlScene(ControlModeType mode, bool autoAccelerate) {
    switch (mode) {
    case ControlModeType::Arrows:
        return autoAccelerate ? FlowScenes::CONTROL_ARROWS_AUTO : FlowScenes::CONTROL_ARROWS;
    case ControlModeType::Accelerometer:
        return autoAccelerate ? FlowScenes::CONTROL_TILT_AUTO : FlowScenes::CONTROL_TILT;
    }
    // The empty name stands for no control overlay; ReloadControls tests for it before calling
    // Add, which would log it as an unknown scene.
    return "";
}

const char* LevelManager::RaceControlScene() {
    // Any non-null value wins over the settings, even an empty name, which gives a race without a
    // control scene.
    if (const char* chosen = controlsForThisRun) return chosen;
    return ControlScene(GamePrefs::ControlMode(), GamePrefs::IsAccelerateEnable());
}

void LevelManager::ReloadControls() {
    // All control scenes are checked, not just the one now chosen, because the settings may have
    // changed since the old one was added.
    for (const char* name : FlowScenes::CONTROL_SCENES)
        if (SceneManager::IsLoaded(name)) SceneManager::UnloadSceneAsync(name);
    const char* scene = RaceControlScene();
    if (*scene) Add(scene);
}

void LevelManager::ReloadControlsAndPause() {
    // Unloaded directly instead of queued, since the queue works by name and the same page is
    // added again below. Adding it after the controls lays it over them.
    SceneManager::UnloadSceneAsync(FlowScenes::PAUSE);
    ReloadControls();
    Add(FlowScenes::PAUSE);
}

void LevelManager::LoadTutorial() {
    const char* controls = RaceControlScene();
    // The two arrays are paired by position: the tutorial at i explains the control scene at i, so
    // a change to one needs the same change in the other. Names are compared as text, not as
    // pointers.
    for (std::size_t i = 0; i < FlowScenes::CONTROL_SCENES.size(); ++i)
        if (std::string_view(controls) == FlowScenes::CONTROL_SCENES[i]) Add(FlowScenes::TUTORIAL_SCENES[i]);
}

void LevelManager::UnloadTutorial() {
    // Every tutorial is queued, as the controls may have changed since one was shown; names that
    // are not loaded are skipped at removal.
    for (const char* name : FlowScenes::TUTORIAL_SCENES)
        Queue(name);
}

void LevelManager::LoadStats() {
    LevelManager* manager = instance;
    if (!manager) return;
    Queue(FlowScenes::COUNT_DOWN_10);
    manager->StopRoutine(manager->m_stats);
    // The race is captured now, so that after the delay the routine can tell whether it is still
    // the current one.
    manager->m_stats = manager->StartRoutine(manager->StatsAfterDelay(RaceScene::Current()));
}

Routine LevelManager::StatsAfterDelay(Scene* race) {
    co_await WaitForSeconds(STATS_DELAY);
    // A race left in the meantime (a restart, the level map) shows no results over what came next.
    if (!race || !race->isLoaded() || RaceScene::Current() != race) co_return;
    Add(FlowScenes::STATS);
}

void LevelManager::LoadGameOver(DeathCause cause) {
    switch (cause) {
    case DeathCause::Timeout:
        Add(FlowScenes::GAME_OVER_TIME);
        break;
    case DeathCause::ZeroHealth:
        Add(FlowScenes::GAME_OVER_HEALTH);
        break;
    // This cause adds no page.
    case DeathCause::KillZoneEntered:
        break;
    }
}

void LevelManager::LoadPause() {
    // The status is set on the way in only; UnloadPause takes the page off and leaves the status
    // as it is.
    Game::SetStatus(GameStatus::Paused);
    Add(FlowScenes::PAUSE);
}

// ---- full-screen moves ----

void LevelManager::LoadHome() {
    QuickLoading(FlowScenes::HOME);
}

void LevelManager::LoadLevelSelected() {
    QuickLoading(FlowScenes::LEVEL_MENU);
}

void LevelManager::LoadStore() {
    QuickLoading(FlowScenes::GARAGE);
}

// Lays the small loading page over the current scenes, then has QuickLoad replace everything with
// the target. Pending results and loads are stopped first, so the latest request decides where the
// player ends up.
void LevelManager::QuickLoading(const char* sceneName) {
    LevelManager* manager = instance;
    if (!manager) return;
    Add(FlowScenes::LOADING_SMALL);
    manager->StopRoutine(manager->m_stats);
    manager->StopRoutine(manager->m_levelLoad);
    manager->StopRoutine(manager->m_quickLoad);
    manager->m_quickLoad = manager->StartRoutine(manager->QuickLoad(sceneName));
}

// The name is taken by value because the routine outlives the call; its own copy stays valid
// across the waits.
Routine LevelManager::QuickLoad(std::string sceneName) {
    co_await WaitFrames(LOAD_WAIT_FRAMES);
    std::shared_ptr<AsyncOperation> operation =
        SceneManager::LoadSceneAsync(sceneName, LoadSceneMode::Single);
    if (!operation) {
        Log::Error(Log::Cat("LevelManager: no scene named '", sceneName, "'"));
        co_return;
    }
    // The page shares the operation to follow it; without a page the load goes on unseen.
    if (QuickLoadingUI* page = QuickLoadingUI::instance) page->SetAsyncOperation(operation);
}

// ---- overlays ----

void LevelManager::Add(const char* sceneName) {
    if (!SceneManager::IsRegistered(sceneName)) {
        Log::Error(Log::Cat("LevelManager: no scene named '", sceneName, "'"));
        return;
    }
    SceneManager::LoadScene(sceneName, LoadSceneMode::Additive);
}

void LevelManager::Queue(const char* sceneName) {
    if (LevelManager* manager = instance) manager->m_removeScenes.emplace_back(sceneName);
}

Routine LevelManager::RemoveAtEndOfFrame() {
    for (;;) {
        co_await WaitForEndOfFrame();
        // Callers may queue pages that were never opened, so each name is checked first.
        for (const std::string& name : m_removeScenes)
            if (SceneManager::IsLoaded(name)) SceneManager::UnloadSceneAsync(name);
        m_removeScenes.clear();
        // Holds the loop to one pass a frame; a name queued after the pass waits for the end of
        // the next frame.
        co_await NextFrame();
    }
}

void LevelManager::LoadCountDownTime() {
    Add(FlowScenes::COUNT_DOWN_10);
}
void LevelManager::UnloadCountDawnStartGame() {
    Queue(FlowScenes::COUNT_DOWN);
}
void LevelManager::UnloadPause() {
    // The scene stays until the end of the frame, so the page is told at once that it is on its
    // way out.
    if (Pause* page = Pause::instance) page->MarkClosing();
    Queue(FlowScenes::PAUSE);
}
void LevelManager::LoadSelectControlMode() {
    Add(FlowScenes::CONTROLS);
}
void LevelManager::UnloadSelectControlMode() {
    Queue(FlowScenes::CONTROLS);
}
void LevelManager::LoadControlStartSelector() {
    Add(FlowScenes::CONTROLS_START);
}
// The control number is ignored: the same help page opens for every value.
void LevelManager::LoadControlsHelp(int) {
    Add(FlowScenes::CONTROLS_HELP);
}
void LevelManager::UnloadControlsHelp() {
    Queue(FlowScenes::CONTROLS_HELP);
}
void LevelManager::LoadConfiguration() {
    Add(FlowScenes::CONFIGURATION);
}
void LevelManager::UnloadConfiguration() {
    Queue(FlowScenes::CONFIGURATION);
}
void LevelManager::LoadResurrect() {
    Add(FlowScenes::PROMPT_RESURRECT);
}
void LevelManager::UnloadResurrect() {
    Queue(FlowScenes::PROMPT_RESURRECT);
}
void LevelManager::LoadPromtConfirm() {
    Add(FlowScenes::PROMPT_QUIT);
}
void LevelManager::UnloadPromtConfirm() {
    Queue(FlowScenes::PROMPT_QUIT);
}

void LevelManager::Confirm(std::function<void()> onLeave) {
    LevelManager* manager = instance;
    if (!manager) {
        Log::Error("LevelManager: no level flow to ask for a confirmation");
        return;
    }
    LoadPromtConfirm();
    // Asking again stops wiring that has not finished, and the newer onLeave is the one that gets
    // set.
    manager->StopRoutine(manager->m_confirm);
    manager->m_confirm = manager->StartRoutine(manager->WireConfirmation(std::move(onLeave)));
}

Routine LevelManager::WireConfirmation(std::function<void()> onLeave) {
    co_await WaitFrames(2); // the prompt's scene is built over the next frames
    QuitUI* prompt = QuitUI::instace;
    if (!prompt) co_return;
    // The answers are set, never added to: a prompt asked for twice still runs one answer once.
    prompt->onContinue = [] { UnloadPromtConfirm(); };
    prompt->onExit = std::move(onLeave);
}
void LevelManager::LoadRate() {
    Add(FlowScenes::PROMPT_RATE);
}
void LevelManager::UnloadRate() {
    Queue(FlowScenes::PROMPT_RATE);
}
void LevelManager::LoadPromtNotCoins() {
    Add(FlowScenes::PROMPT);
}
void LevelManager::UnloadPromtNotCoins() {
    Queue(FlowScenes::PROMPT);
}
void LevelManager::LoadPromptFreeCoins() {
    Add(FlowScenes::PROMPT_FREE_COINS);
}
void LevelManager::UnloadPromptFreeCoins() {
    Queue(FlowScenes::PROMPT_FREE_COINS);
}

// ---- unlocking ----

void LevelManager::UnlockNextLevel() {
    const LevelManager* manager = instance;
    if (!manager) return;
    const auto& levels = manager->levels;
    // Runs from the last level down to index 1, so each level is judged by its predecessor's
    // status from before this pass. With three levels i is 2, then 1; with one or none the loop
    // does not run.
    for (std::size_t i = levels.size(); i-- > 1;) {
        const Level& level = levels[i];
        const Level& previous = levels[i - 1];
        const LevelStatus status = GamePrefs::GetLevelStatus(level.levelName);
        const LevelStatus before = GamePrefs::GetLevelStatus(previous.levelName);
        // None is the status UnlockLevel sets, so an unlocked but unfinished level counts as open;
        // the played check below still asks that it was raced.
        const bool previousOpen =
            before == LevelStatus::None ||
            HasFlag(before, LevelStatus::Completed | LevelStatus::Perfect | LevelStatus::Selected);
        // The status must be exactly Bloked, and the skulls are a threshold, not a price: at 10
        // required, 9 keeps the level shut, 10 opens it and nothing is deducted.
        if (status == LevelStatus::Bloked && previousOpen && GamePrefs::Skulls() >= level.unblockSkulls &&
            GamePrefs::GetLevelPlayed(previous.levelName))
            UnlockLevel(level.levelName);
    }
}

const char* LevelManager::UnlockAchievementKey(int index) {
    for (const auto& a : UNLOCK_ACHIEVEMENTS)
        if (a.index == index) return a.key;
    return "";
}

void LevelManager::UnlockLevel(const std::string& levelName) {
    // Replaces the whole status, so calling this on a completed level would erase its completion.
    GamePrefs::SetLevelStatus(levelName, LevelStatus::None);
    // The achievement of the level that was unlocked, wherever the race that unlocked it was.
    const char* key = UnlockAchievementKey(GetLevelIndex(levelName));
    if (*key) GameServices::Current().UnlockAchievement(key);
}

void LevelManager::CompletedCurrentLevel() {
    const std::string& name = CurrentLevel().levelName;
    // Writes only over an unfinished status, so replaying a Perfect level does not lower it to
    // Completed.
    if (!Finished(GamePrefs::GetLevelStatus(name))) GamePrefs::SetLevelStatus(name, LevelStatus::Completed);
}

void LevelManager::LoadError(const std::string& text, std::function<void()> onContinue) {
    LevelManager* manager = instance;
    if (!manager) {
        Log::Error(Log::Cat("LevelManager: no level flow to show the error \"", text, "\""));
        return;
    }
    // Logged before the page is asked for, so the message is kept even if the page does not open.
    Log::Warning(Log::Cat("Error page: ", text));
    Add(FlowScenes::ERROR_PAGE);
    manager->StopRoutine(manager->m_error);
    manager->m_error = manager->StartRoutine(manager->FillError(text, std::move(onContinue)));
}

void LevelManager::UnloadError() {
    Queue(FlowScenes::ERROR_PAGE);
}

// Holds its own copies of the text and the action, as the caller's may be gone by the time the
// page exists. A page already open is filled without waiting; otherwise it is looked for over at
// most 10 frames.
Routine LevelManager::FillError(std::string text, std::function<void()> onContinue) {
    // The page is built in the scene step after it was asked for.
    for (int frame = 0; frame < ERROR_PAGE_FRAMES && !Error::instance; ++frame)
        co_await NextFrame();
    Error* page = Error::instance;
    if (!page) {
        Log::Error(Log::Cat("LevelManager: the error page did not open for \"", text, "\""));
        co_return;
    }
    page->SetMessage(text);
    // A page whose OK did nothing would hold the player for good: without an action OK closes it.
    page->onContinue = onContinue ? std::move(onContinue) : [] { UnloadError(); };
}

} // namespace zorbel
