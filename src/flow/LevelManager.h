#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/DeathCause.h"
#include "core/Level.h"
#include "core/LevelFlow.h"
#include "engine/Component.h"
#include "engine/ContextValue.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "progress/ControlModeType.h"

namespace zorbel {

class AsyncOperation;
class Scene;

/// The router of every scene and the registry of levels: which level is played, how a level loads and its
/// race starts, which pages are laid over the current scene or taken off (at the end of the frame), and the
/// rules that unlock levels. One lives for the whole program, kept across scene changes; every operation is
/// static and acts on it.
class LevelManager : public Component {
    struct CurrentLevelTag;
    struct ControlsForThisRunTag;

public:
    /// Names the scenes use to reach the pre-race page while a level loads under it.
    class LoadingPage {
    public:
        virtual ~LoadingPage() = default;
        /// The load's progress, 0 to 1; shows the bar and hides the play button while loading.
        virtual void SetLoadProgress(float progress) = 0;
        /// The level is in: the bars go, the play button shows.
        virtual void ShowPlay() = 0;
    };

    static constexpr InstanceSlot<LevelManager> instance{};
    /// The level being played or last played.
    static constexpr ContextValue<int, CurrentLevelTag> s_currentLevelIndex{0};
    /// The control scene every race of this run uses instead of the settings' one (null: the settings');
    /// a scene name that lives as long as the program. Nothing is saved.
    static constexpr ContextValue<const char*, ControlsForThisRunTag> controlsForThisRun{nullptr};

    /// The authored levels, in order (index 0 is the first).
    std::vector<Level> levels;

    // Level queries.
    static int CurrentLevelIndex() { return s_currentLevelIndex; }
    static const Level& CurrentLevel();
    /// The level after the current one; the last level is its own next level.
    static const Level& NextLevel();
    /// Index of the first level of that name; 0 when none has it.
    static int GetLevelIndex(std::string_view levelName);

    // Level loading and the race's start.
    static void LoadLevel(const std::string& levelName);
    static void LoadLevel(int index, std::function<void()> onLoad);
    static void ReloadLevel();
    static void LoadNextLevel();
    static void LoadInGame();
    static void ReloadControls();
    static void ReloadControlsAndPause();
    static void LoadTutorial();
    static void UnloadTutorial();
    static void LoadStats();
    static void LoadGameOver(DeathCause cause);
    static void LoadPause();

    // Full-screen moves, through the small loading page.
    static void LoadHome();
    static void LoadLevelSelected();
    static void LoadStore();

    // Overlays: each load lays its page over the current scenes, each unload queues its removal.
    static void LoadCountDownTime();
    static void UnloadCountDawnStartGame();
    static void UnloadPause();
    static void LoadSelectControlMode();
    static void UnloadSelectControlMode();
    static void LoadControlStartSelector();
    static void LoadControlsHelp(int control);
    static void UnloadControlsHelp();
    static void LoadConfiguration();
    static void UnloadConfiguration();
    static void LoadResurrect();
    static void UnloadResurrect();
    static void LoadPromtConfirm();
    static void UnloadPromtConfirm();
    /// The confirmation prompt, wired once it exists: stay takes it away, leave runs `onLeave`.
    static void Confirm(std::function<void()> onLeave);
    static void LoadRate();
    static void UnloadRate();
    static void LoadPromtNotCoins();
    static void UnloadPromtNotCoins();
    static void LoadPromptFreeCoins();
    static void UnloadPromptFreeCoins();
    /// The error page with its message and the action of its continue button.
    static void LoadError(const std::string& text, std::function<void()> onContinue);
    static void UnloadError();

    // Unlocking.
    static void UnlockNextLevel();
    static void UnlockLevel(const std::string& levelName);
    static void CompletedCurrentLevel();

    /// The overlay control scene the current settings ask for ("" for a control mode without one).
    static const char* ControlScene(ControlModeType mode, bool autoAccelerate);
    /// The control scene a race of this run gets: controlsForThisRun, else the settings' one.
    static const char* RaceControlScene();
    /// The achievement key of the level unlocked at `index`, or "" when none is.
    static const char* UnlockAchievementKey(int index);

    /// Registers the pre-race page this load drives (the page does it at creation).
    static void SetLoadingPage(Component* owner, LoadingPage* page);
    /// The overlay removals queued for the end of this frame.
    const std::vector<std::string>& removalsQueued() const { return m_removeScenes; }

    LevelManager();
    ~LevelManager() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    class Flow;

    static void Queue(const char* sceneName);
    static void Add(const char* sceneName);
    static void QuickLoading(const char* sceneName);
    void Initialize();
    void OnGameLost();

    Routine LevelLoad(std::function<void()> onLoad);
    Routine QuickLoad(std::string sceneName);
    Routine StatsAfterDelay(Scene* race);
    Routine RemoveAtEndOfFrame();
    Routine FillError(std::string text, std::function<void()> onContinue);
    Routine WireConfirmation(std::function<void()> onLeave);

    std::unique_ptr<Flow> m_flow;
    std::vector<std::string> m_removeScenes;
    RoutineHandle m_levelLoad;
    RoutineHandle m_quickLoad;
    RoutineHandle m_stats;
    RoutineHandle m_error;
    RoutineHandle m_confirm;
    Ref<Component> m_loadingOwner; // the pre-race page, while it exists
    LoadingPage* m_loadingPage = nullptr;
    std::shared_ptr<AsyncOperation> m_levelOperation;
};

} // namespace zorbel
