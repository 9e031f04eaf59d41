/*
 * Builds three plain pages, registers them as scene builders where the name is still free, and
 * handles their buttons. Each builder sets the game status, lays a canvas, backdrop and safe root,
 * then adds labels and buttons. A press goes through LevelManager, which changes the page or loads
 * the level. The selected level in GamePrefs links the pages: the level list writes it, and the
 * garage shows and races it. Playable is the one test for whether a level may be raced.
 */
#include "flow/MenuStandIns.h"

#include <algorithm>

#include "core/Game.h"
#include "engine/Application.h"
#include "engine/SceneManager.h"
#include "flow/FlowScenes.h"
#include "flow/InRaceButtons.h"
#include "flow/LevelManager.h"
#include "flow/QuitUI.h"
#include "progress/GamePrefs.h"
#include "ui/PageKit.h"
#include "ui/PageText.h"

namespace zorbel {

namespace {

using namespace PageKit;

// The enumerators run in the order of the rows of TEXTS, so a new text takes the same place in
// both: Next is seventh here and standin_next is the seventh row.
enum class MenuText { Play, Garage, Quit, ChooseLevel, Locked, Home, Next, Levels };
constexpr PageText TEXTS[] = {
    {"standin_play", "PLAY"},      {"standin_garage", "GARAGE"},
    {"standin_quit", "QUIT"},      {"standin_choose_level", "CHOOSE A LEVEL"},
    {"standin_locked", "LOCKED"},  {"standin_home", "HOME"},
    {"standin_next", "NEXT: {0}"}, {"standin_levels", "LEVELS"},
};
const PageText& T(MenuText id) {
    return Entry(TEXTS, id);
}

// Replaces only the first {0}, three characters long; a text without it comes back unchanged.
std::string Fill(std::string text, const std::string& value) {
    if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

// Both marks have to be clear: a level that is not blocked can still be held by its gold block.
bool Playable(const std::string& levelName) {
    const LevelStatus status = GamePrefs::GetLevelStatus(levelName);
    return !HasFlag(status, LevelStatus::Bloked) && !GamePrefs::GetLevelGoldBlock(levelName);
}

void BuildHome(Scene&) {
    Game::SetStatus(GameStatus::Home);
    GameObject* canvas = PageCanvas("Home Canvas", 0);
    Backdrop(canvas->transform(), 1.0f)->SetColor(Color(0.06f, 0.08f, 0.26f, 1.0f));
    Transform* root = Safe(canvas);
    Label(root, "Title", "ZORBEL", 200, TOP, {0, -120}, {1400, 240}, TextAnchor::MiddleCenter, GOLD);
    First(PillButton<LevelMenuButton>(root, "LevelMenuButton", T(MenuText::Play), "green", CENTER, {0, 40},
                                      {560, 150}));
    PillButton<GarageButton>(root, "GarageButton", T(MenuText::Garage), "orange", CENTER, {0, -130});
    PillButton<QuitGameButton>(root, "QuitGameButton", T(MenuText::Quit), "red", CENTER, {0, -280});
}

void BuildLevelMenu(Scene&) {
    Game::SetStatus(GameStatus::Menu);
    // Comes before the buttons are made, since each reads whether its level is open only once,
    // here.
    LevelManager::UnlockNextLevel();
    GameObject* canvas = PageCanvas("Level Menu Canvas", 0);
    Backdrop(canvas->transform(), 1.0f)->SetColor(Color(0.05f, 0.1f, 0.22f, 1.0f));
    Transform* root = Safe(canvas);
    Label(root, "Title", T(MenuText::ChooseLevel), 96, TOP, {0, -60}, {1400, 120}, TextAnchor::MiddleCenter,
          GOLD);
    const LevelManager* manager = LevelManager::instance;
    // Without a manager the count is 0 and the page keeps just its title and its two lower
    // buttons.
    const int count = manager ? static_cast<int>(manager->levels.size()) : 0;
    constexpr int COLUMNS = 5;
    for (int i = 0; i < count; ++i) {
        const std::string& name = manager->levels[static_cast<std::size_t>(i)].levelName;
        const bool open = Playable(name);
        // Five columns 320 apart, centred on the page, with each row 150 lower: i = 7 gives column
        // 2 and row 1, so x = 0 and y = -380.
        const Vector2 at{-640.0f + 320.0f * static_cast<float>(i % COLUMNS),
                         -230.0f - 150.0f * static_cast<float>(i / COLUMNS)};
        auto* button = PillButton<PlaceholderLevelButton>(root, "LevelButton " + name,
                                                          std::to_string(i + 1) + " " + name,
                                                          open ? "blue" : "red", TOP, at, {300, 110});
        button->levelName = name;
        button->SetInteractable(open);
        if (open && name == GamePrefs::SelectedLevel()) First(button); // the keys start on the last one raced
        // One star per skull earned, 0 to 3; a closed level shows the locked text instead.
        int skulls = 0;
        for (SkullType s : {SkullType::Combo, SkullType::Time, SkullType::Coin})
            skulls += GamePrefs::GetLevelSkull(name, s) ? 1 : 0;
        Label(button->transform(), "Skulls",
              open ? std::string(skulls, '*') : std::string(Say(TEXTS, MenuText::Locked)), 26, BOTTOM,
              {0, -18}, {280, 36}, TextAnchor::MiddleCenter, GOLD);
    }
    PillButton<GoToHomeButton>(root, "GoToHomeButton", T(MenuText::Home), "orange", BOTTOM_LEFT, {260, 100},
                               {380, 110});
    PillButton<GarageButton>(root, "GarageButton", T(MenuText::Garage), "orange", BOTTOM_RIGHT, {-260, 100},
                             {380, 110});
}

void BuildGarage(Scene&) {
    Game::SetStatus(GameStatus::Garage);
    GameObject* canvas = PageCanvas("Garage Canvas", 0);
    Backdrop(canvas->transform(), 1.0f)->SetColor(Color(0.16f, 0.1f, 0.06f, 1.0f));
    Transform* root = Safe(canvas);
    Label(root, "Title", T(MenuText::Garage), 120, TOP, {0, -80}, {1400, 150}, TextAnchor::MiddleCenter,
          GOLD);
    Label(root, "Selected", Fill(Say(TEXTS, MenuText::Next), GamePrefs::SelectedLevel()), 56, CENTER,
          {0, 120}, {1400, 90});
    First(PillButton<PlaceholderGaragePlayButton>(root, "GaragePlayButton", T(MenuText::Play), "green",
                                                  CENTER, {0, -60}, {560, 150}));
    PillButton<LevelMenuButton>(root, "LevelMenuButton", T(MenuText::Levels), "blue", CENTER, {0, -230});
    PillButton<GoToHomeButton>(root, "GoToHomeButton", T(MenuText::Home), "orange", CENTER, {0, -380});
}

} // namespace

// A name registered earlier keeps its builder, so calling this twice adds nothing the second time.
void MenuStandIns::RegisterIfMissing() {
    for (auto [name, builder] :
         {std::pair{FlowScenes::HOME, &BuildHome}, std::pair{FlowScenes::LEVEL_MENU, &BuildLevelMenu},
          std::pair{FlowScenes::GARAGE, &BuildGarage}})
        if (!SceneManager::IsRegistered(name)) SceneManager::Register(name, builder);
}

void PlaceholderLevelButton::Press() {
    // Asked again at the press; a closed level leaves the selection as it was.
    if (!Playable(levelName)) return;
    GamePrefs::SetSelectedLevel(levelName);
    LevelManager::LoadLevel(levelName);
}

void LevelMenuButton::Press() {
    LevelManager::LoadLevelSelected();
}

void GarageButton::Press() {
    LevelManager::LoadStore();
}

void PlaceholderGaragePlayButton::Press() {
    const std::string level = GamePrefs::SelectedLevel();
    // The same rule as the level map: a locked or gold-blocked level is not raced from here either.
    if (!Playable(level)) {
        LevelManager::LoadLevelSelected();
        return;
    }
    LevelManager::LoadLevel(level);
}

void QuitGameButton::Press() {
    LevelManager::LoadPromtConfirm();
    // A second press drops the earlier wait, so only the latest routine sets the answers.
    StopAllRoutines();
    StartRoutine(WireThePrompt());
}

Routine QuitGameButton::WireThePrompt() {
    // The prompt puts itself in QuitUI::instace in its Awake, hence the wait; if the slot is still
    // empty, no answers are set.
    co_await WaitFrames(2);
    if (QuitUI* prompt = QuitUI::instace) {
        // Neither answer captures the button, so both can outlive it.
        prompt->onContinue = [] { LevelManager::UnloadPromtConfirm(); };
        prompt->onExit = [] { Application::Quit(); };
    }
}

} // namespace zorbel
