#include "menus/chooser/SelectControl.h"

#include "core/Game.h"
#include "engine/SceneManager.h"
#include "engine/input/Input.h"
#include "flow/FlowScenes.h"
#include "flow/LevelManager.h"
#include "menus/tutorial/TutorialUI.h"
#include "progress/GamePrefs.h"
#include "services/Analytics.h"

namespace zorbel {

void SelectControl::Awake() {
    m_status = Game::Status();
    Game::SetStatus(GameStatus::SelectControl);
    controlMode = GamePrefs::ControlMode();
    sensivility = GamePrefs::Sensibility();
    accelerateIsEnable = GamePrefs::IsAccelerateEnable();
}

void SelectControl::OnDestroy() {
    if (Game::Status() == GameStatus::SelectControl) Game::SetStatus(m_status);
}

void SelectControl::Update() {
    if (m_done || Game::Status() != GameStatus::SelectControl || !Input::GetBackKeyDown()) return;
    // The help page over the chooser closes first.
    if (SceneManager::IsLoaded(FlowScenes::CONTROLS_HELP)) {
        LevelManager::UnloadControlsHelp();
        return;
    }
    m_done = true;
    if (firstRun)
        LevelManager::UnloadControlStartSelector();
    else
        LevelManager::UnloadSelectControlMode();
}

void SelectControl::Store() {
    GamePrefs::SetControlMode(controlMode);
    GamePrefs::SetIsAccelerateEnable(accelerateIsEnable);
    GamePrefs::SetSensibility(sensivility);
    GamePrefs::ForceSave();
}

void SelectControl::Confirm() {
    if (m_done) return;
    m_done = true;
    Store();
    LevelManager::UnloadSelectControlMode();
    if (m_status == GameStatus::Paused) LevelManager::ReloadControlsAndPause();
}

void SelectControl::Cancel() {
    if (m_done) return;
    m_done = true;
    LevelManager::UnloadSelectControlMode();
}

void SelectControl::ConfirmFirstRun() {
    if (m_done) return;
    m_done = true;
    Store();
    Analytics::SelectControl(controlMode, accelerateIsEnable);
    // Run once by the tutorial's end or skip, which then clears it. The tutorial counts as done only then:
    // a player who quits in its middle is shown it again next time.
    TutorialUI::onFinish() = [] {
        GamePrefs::SetTutorial(false);
        LevelManager::LoadLevel(GamePrefs::SelectedLevel());
    };
    LevelManager::UnloadControlStartSelector();
    LevelManager::LoadTutorial();
    if (controlMode.Get() == ControlModeType::Accelerometer) LevelManager::LoadControlsHelp(0);
}

} // namespace zorbel
