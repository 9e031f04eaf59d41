/*
 * Builds the prompt's page in code and registers Build under FlowScenes::PROMPT, so the scene's
 * panel, coin, text and button are made when the scene manager runs it.
 */
#include "menus/garage/GarageCoinsPrompt.h"

#include "engine/SceneManager.h"
#include "flow/FlowScenes.h"
#include "menus/garage/GarageCoinsOkButton.h"
#include "menus/garage/GarageTexts.h"
#include "ui/PageKit.h"

namespace zorbel {

void GarageCoinsPrompt::RegisterIfMissing() {
    // The check keeps a builder registered earlier from being replaced, and makes a repeated call
    // harmless.
    if (!SceneManager::IsRegistered(FlowScenes::PROMPT)) SceneManager::Register(FlowScenes::PROMPT, &Build);
}

void GarageCoinsPrompt::Build(Scene&) {
    using namespace PageKit;
    GameObject* canvas = PageCanvas("Prompt Canvas", ORDER);
    Backdrop(canvas->transform(), 0.6f);
    Transform* panel = Panel(Safe(canvas), Say(GarageText::NoCoinsTitle), {0, 0}, {900, 460});
    // The coin is only a picture, so it is kept from catching taps.
    UiFactory::CreateImage("Coin", panel, "icon_coin", TOP, {0, -150}, {110, 110})->SetRaycastTarget(false);
    Label(panel, "Body", Say(GarageText::NoCoinsBody), 38, TOP, {0, -250}, {820, 60},
          TextAnchor::MiddleCenter, SOFT);
    First(PillButton<GarageCoinsOkButton>(panel, "GarageCoinsOkButton", Say(GarageText::NoCoinsOk), "green",
                                          BOTTOM, {0, 100}, {360, 110}));
}

} // namespace zorbel
