/*
 * Copies saved progress and level data into the panel's texts and routes its buttons to scene
 * changes. The skull and coin totals are written once, in Start, while the level's figures are
 * rewritten by each UpdateStats call. Awake publishes the panel through Instance, and OnDestroy
 * withdraws it. Texts that aren't wired up are skipped, so a page may leave some out.
 */
#include "menus/levelmap/LevelUI.h"

#include <cstdio>

#include "audio/MusicManager.h"
#include "core/Game.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "flow/LevelManager.h"
#include "menus/MenuPrefs.h"
#include "menus/levelmap/LevelButton.h"
#include "progress/GamePrefs.h"
#include "ui/PageText.h"
#include "ui/StringUtility.h"

namespace zorbel {

namespace {
// The entries stand in the same order as the rows of TEXTS; keep the two in step when adding one.
enum class Says { Level, Road, Km, NoRecord };
constexpr PageText TEXTS[] = {{"levelmap_level", "LEVEL"},
                              {"levelmap_road", "ROAD"},
                              {"levelmap_km", "KM"},
                              {"levelmap_no_record", "-"}};

void SetText(const Ref<Text>& text, const std::string& value) {
    if (Text* t = text.Get()) t->SetText(value);
}
} // namespace

void LevelUI::Awake() {
    Instance = this;
}

// Clears the slot only while it still names this panel, so a newer panel that has already taken it
// over stays published.
void LevelUI::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void LevelUI::Start() {
    Game::SetStatus(GameStatus::Menu);
    MusicManager::PlayEvent(MusicManager::MusicEvents::MenuLevel);
    SetText(skulls, std::to_string(GamePrefs::Skulls()));
    SetText(coins, StringUtility::Grouped(GamePrefs::Money()));
    LevelManager::UnlockNextLevel();
    LevelButton::UpdateLevelSelectedAll();
}

void LevelUI::Update() {
    // While the settings are open (status Configuration) the back key is ignored here, so one
    // press can't also leave the map.
    if (Game::Status() != GameStatus::Configuration && Input::GetBackKeyDown()) OnBack();
}

void LevelUI::OnBack() {
    MenuPrefs::Click(gameObject(), clickAudioEvent);
    LevelManager::LoadHome();
}

void LevelUI::OnPlay() {
    MenuPrefs::Click(gameObject(), clickAudioEvent);
    LevelManager::LoadStore();
}

void LevelUI::OnConfig() {
    LevelManager::LoadConfiguration();
}

void LevelUI::UpdateStats(const std::string& levelName) {
    const LevelManager* manager = LevelManager::instance;
    if (!manager) return;
    const int index = LevelManager::GetLevelIndex(levelName);
    if (index >= static_cast<int>(manager->levels.size())) return;
    const Level& level = manager->levels[static_cast<std::size_t>(index)];
    SetText(levelTime, StringUtility::ShownTime(level.minTime));
    // The clamp comes before the unsigned cast: a goal of -1 would otherwise wrap to
    // 18446744073709551615 and be shown.
    SetText(levelCoin, StringUtility::Grouped(static_cast<std::uint64_t>(std::max(level.minCoins, 0))));
    SetText(levelCombo, std::to_string(level.minCombo));
    const float best = GamePrefs::GetLevelBestTime(levelName);
    // A best time of zero or less counts as no record and shows the placeholder instead of a time.
    SetText(bestTime, best > 0.0f ? StringUtility::ShownTime(best) : Say(TEXTS, Says::NoRecord));
    SetText(bestCoin, StringUtility::Grouped(GamePrefs::GetLevelBestCoin(levelName)));
    SetText(bestCombo, std::to_string(GamePrefs::GetLevelBestCombo(levelName)));
    // The level's road is measured in metres; the panel shows kilometres.
    SetText(roadLength, std::string(Say(TEXTS, Says::Road)) + " " +
                            StringUtility::Decimal(static_cast<double>(level.roadLength) / 1000.0, 1) + " " +
                            Say(TEXTS, Says::Km));
    // Indices start at 0 and shown numbers at 1, so index 0 reads "LEVEL 1" with the texts above.
    const std::string title = std::string(Say(TEXTS, Says::Level)) + " " + std::to_string(index + 1);
    SetText(levelTitle, title);
    SetText(selectedLine, title);
}

} // namespace zorbel
