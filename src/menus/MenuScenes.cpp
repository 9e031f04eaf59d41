/*
 * Connects scene names to the functions that build them, so that the scene manager can create a
 * front-end page when it is asked for. Register first sets the content directory and registers the
 * two animator state types and the start-up callbacks, then the page builders. The tutorials share
 * one builder and differ only in their parameters.
 */
#include "menus/MenuScenes.h"

#include "engine/SceneManager.h"
#include "flow/FlowScenes.h"
#include "flow/StartupScene.h"
#include "menus/MenuContent.h"
#include "menus/MenuLinks.h"
#include "menus/chooser/ControlsScene.h"
#include "menus/home/HomeScene.h"
#include "menus/levelmap/LevelMapScene.h"
#include "menus/prompts/PromptScenes.h"
#include "menus/settings/ConfigurationScene.h"
#include "menus/tutorial/StateFinishTutorial.h"
#include "menus/tutorial/TutorialScene.h"
#include "services/PrivacyConsent.h"
#include "ui/StopAnimatorFoExitState.h"

namespace zorbel {

void MenuScenes::Register(const std::filesystem::path& contentDir) {
    // Configure also clears the graph cache, so it comes before any builder is registered that
    // could ask for a graph.
    MenuContent::Configure(contentDir);
    StateFinishTutorial::Register();
    StopAnimatorFoExitState::Register();
    // The lambda drops the bool that OpenPrivacyPolicy returns; a failure to open shows only in
    // the log.
    StartupScene::Register(
        {&PrivacyConsent::HasConsented, &PrivacyConsent::Accept, [] { MenuLinks::OpenPrivacyPolicy(); }});
    SceneManager::Register(FlowScenes::HOME, &HomeScene::Build);
    SceneManager::Register(FlowScenes::LEVEL_MENU, &LevelMapScene::Build);
    SceneManager::Register(FlowScenes::CONFIGURATION, &ConfigurationScene::Build);
    SceneManager::Register(FlowScenes::CONTROLS, &ControlsScene::BuildChooser);
    SceneManager::Register(FlowScenes::CONTROLS_START, &ControlsScene::BuildFirstRun);
    SceneManager::Register(FlowScenes::CONTROLS_HELP, &ControlsScene::BuildHelp);
    const struct {
        const char* scene;
        ControlModeType mode;
        bool automatic;
    } tutorials[] = {{FlowScenes::TUTORIAL_ARROWS, ControlModeType::Arrows, false},
                     {FlowScenes::TUTORIAL_ARROWS_AUTO, ControlModeType::Arrows, true},
                     {FlowScenes::TUTORIAL_TILT, ControlModeType::Accelerometer, false},
                     {FlowScenes::TUTORIAL_TILT_AUTO, ControlModeType::Accelerometer, true}};
    // Mode and automatic are captured by value because the table is local to this function, while
    // the builders run later.
    for (const auto& t : tutorials)
        SceneManager::Register(t.scene, [mode = t.mode, automatic = t.automatic](Scene& scene) {
            TutorialScene::Build(scene, mode, automatic);
        });
    SceneManager::Register(FlowScenes::PROMPT_RATE, &PromptScenes::BuildRate);
    SceneManager::Register(FlowScenes::PROMPT, &PromptScenes::BuildNotCoins);
}

} // namespace zorbel
