/*
 * Starts the selected level from the garage, or leads to the level map when that level may not be
 * raced. A press checks in order for no selection, a refused level and the first-run tutorial, and
 * only then loads the level.
 */
#include "menus/garage/GaragePlayButton.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "flow/FlowScenes.h"
#include "flow/LevelManager.h"
#include "menus/garage/Garage.h"
#include "progress/GamePrefs.h"

namespace zorbel {

void GaragePlayButton::Awake() {
    FButton::Awake();
    instance = this;
    // The instance is recorded first, so the hidden button can still be found and shown.
    gameObject()->SetActive(false);
}

void GaragePlayButton::OnDestroy() {
    // The comparison keeps a destroyed button from clearing the entry of another that has since
    // taken its place.
    if (instance == this) instance = nullptr;
}

bool GaragePlayButton::Playable(const std::string& levelName) {
    const LevelManager* manager = LevelManager::instance;
    bool known = false;
    if (manager)
        for (const Level& level : manager->levels)
            known = known || level.levelName == levelName;
    // Without a level manager no level is known, so every one is refused.
    return known && !HasFlag(GamePrefs::GetLevelStatus(levelName), LevelStatus::Bloked) &&
           !GamePrefs::GetLevelGoldBlock(levelName);
}

void GaragePlayButton::Press() {
    const std::string level = GamePrefs::SelectedLevel();
    if (level.empty()) return;
    if (!Playable(level)) {
        // The level map refuses it; the garage must not be a way round that.
        Log::Info(Log::Cat("Garage: the level \"", Log::Printable(level), "\" can't be raced now"));
        LevelManager::LoadLevelSelected();
        return;
    }
    if (GamePrefs::Tutorial() && LevelManager::GetLevelIndex(level) == 0 &&
        SceneManager::IsRegistered(FlowScenes::CONTROLS_START)) {
        LevelManager::LoadControlStartSelector(); // its confirmation picks the controls and starts the
                                                  // tutorial
    } else {
        LevelManager::LoadLevel(level);
    }
    // Reached after either kind of start, but not after a refusal.
    if (Garage* page = Garage::instace) page->stand.SetDirty();
}

} // namespace zorbel
