/*
 * Builds the pre-race page's labels and fills them with the current level's goals and the player's
 * best results. Build creates the labels and keeps references to those that change, and Show
 * writes the values into them. Show runs again on a language change, because the level and road
 * lines mix translated text with numbers.
 */
#include "flow/LoadingUI.h"

#include <cstdio>

#include "engine/ui/Text.h"
#include "flow/LevelManager.h"
#include "progress/GamePrefs.h"
#include "ui/PageKit.h"
#include "ui/PageText.h"
#include "ui/StringUtility.h"
#include "ui/lang/TraductionBehaviour.h"

namespace zorbel {

namespace {
// A label not built yet is skipped, so Show can run before Build.
void SetText(const Ref<Text>& text, const std::string& value) {
    if (Text* t = text.Get()) t->SetText(value);
}

// The names follow the order of the entries in TEXTS; keep the two in step.
enum class LoadingText { Level, Goal, Best, Time, Coins, Combo, Road };
constexpr PageText TEXTS[] = {
    {"loading_level", "LEVEL {0}"},  {"loading_goal", "GOAL"},   {"loading_best", "YOUR BEST"},
    {"loading_time", "TIME"},        {"loading_coins", "COINS"}, {"loading_combo", "COMBO"},
    {"loading_road", "ROAD {0} KM"},
};

// Replaces the first {0}, three characters long: "LEVEL {0}" with "4" gives "LEVEL 4". A
// translation without the mark is returned unchanged.
std::string Fill(LoadingText id, const std::string& value) {
    std::string text = Say(TEXTS, id);
    if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}
} // namespace

void LoadingUI::Awake() {
    instance = this;
    Keep(TraductionBehaviour::onLanguageChange().Subscribe(Delegate<>::From<&LoadingUI::Show>(this)));
    Show();
}

void LoadingUI::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void LoadingUI::Build(Transform* root) {
    using namespace PageKit;
    levelNumber =
        Label(root, "Level Number", "", 150, TOP, {0, -60}, {900, 170}, TextAnchor::MiddleCenter, GOLD);
    Transform* panel = Panel(root, "", {0, -20}, {1300, 430});
    // Each row is lowered by another 30 below, so the lines sit at -100, -200 and -300.
    const float rows[] = {-70, -170, -270};
    const char* goals[] = {"TIME", "COINS", "COMBO"}; // the objects' names
    const LoadingText goalNames[] = {LoadingText::Time, LoadingText::Coins, LoadingText::Combo};
    Label(panel, "Goal Header", Entry(TEXTS, LoadingText::Goal), 40, TOP, {80, -10}, {300, 60},
          TextAnchor::MiddleCenter, SOFT);
    Label(panel, "Best Header", Entry(TEXTS, LoadingText::Best), 40, TOP, {380, -10}, {340, 60},
          TextAnchor::MiddleCenter, SOFT);
    // Pointers to the members, in the same order as the goals, so one loop can fill all six
    // references.
    Ref<Text>* goalTexts[] = {&levelTime, &levelCoin, &levelCombo};
    Ref<Text>* bestTexts[] = {&bestTime, &bestCoin, &bestCombo};
    for (int i = 0; i < 3; ++i) {
        Label(panel, std::string(goals[i]) + " Label", Entry(TEXTS, goalNames[i]), 52, TOP,
              {-400, rows[i] - 30}, {360, 80}, TextAnchor::MiddleLeft, Color::white);
        *goalTexts[i] = Label(panel, std::string(goals[i]) + " Goal", "", 56, TOP, {80, rows[i] - 30},
                              {300, 80}, TextAnchor::MiddleCenter, GOLD);
        *bestTexts[i] = Label(panel, std::string(goals[i]) + " Best", "", 56, TOP, {380, rows[i] - 30},
                              {340, 80}, TextAnchor::MiddleCenter, Color::white);
    }
    roadLength =
        Label(panel, "Road Length", "", 40, BOTTOM, {0, 30}, {900, 60}, TextAnchor::MiddleCenter, SOFT);
    // Fills the labels just made, which the call in Awake could not reach if it came earlier.
    Show();
}

void LoadingUI::Show() {
    // The level being loaded: it is the selected one.
    const Level& level = LevelManager::CurrentLevel();
    const std::string& name = level.levelName;
    // Indexes start at 0, so index 0 is shown as level 1.
    SetText(levelNumber, Fill(LoadingText::Level, std::to_string(LevelManager::CurrentLevelIndex() + 1)));
    SetText(levelTime, StringUtility::TimeToString(level.minTime));
    // A negative goal is raised to 0 first; cast to unsigned it would become a huge number.
    SetText(levelCoin, StringUtility::Grouped(static_cast<std::uint64_t>(std::max(level.minCoins, 0))));
    SetText(levelCombo, std::to_string(level.minCombo));
    const float best = GamePrefs::GetLevelBestTime(name);
    // Zero means no time to show, hence the dash; coins and combo have no such case and print
    // their value.
    SetText(bestTime, best > 0.0f ? StringUtility::TimeToString(best) : "-");
    SetText(bestCoin, StringUtility::Grouped(GamePrefs::GetLevelBestCoin(name)));
    SetText(bestCombo, std::to_string(GamePrefs::GetLevelBestCombo(name)));
    char length[32];
    // One decimal is kept: 3.14 is shown as 3.1.
    std::snprintf(length, sizeof length, "%.1f", static_cast<double>(level.roadLength));
    SetText(roadLength, Fill(LoadingText::Road, length));
}

} // namespace zorbel
