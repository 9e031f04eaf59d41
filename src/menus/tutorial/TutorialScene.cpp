/*
 * Builds the tutorial's canvas: a backdrop, a titled panel, four pages, and the Skip and Next
 * buttons. The control mode and the automatic throttle choose the texts, icons and key hints of
 * the first two pages; the last two are the same for every layout. An Animator on the panel runs
 * the page graph, and TutorialUI on the canvas drives it from the buttons.
 */
#include "menus/tutorial/TutorialScene.h"
#include "menus/PageLabels.h"

#include <string>

#include "controls/DeviceControls.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/animation/Animator.h"
#include "engine/input/KeyNames.h"
#include "menus/MenuContent.h"
#include "menus/tutorial/TutorialUI.h"
#include "ui/ActionButton.h"
#include "ui/PageKit.h"
#include "ui/PageText.h"

namespace zorbel {

namespace {

using namespace PageKit;

// Ids for the rows of TEXTS, in the same order as the table. Add or move an entry in both places,
// or the ids and the texts fall out of step.
enum class Says {
    Title,
    SteerArrows,
    SteerTilt,
    Throttle,
    AutoThrottle,
    Nitro,
    Race,
    Keys,
    Next,
    Skip,
};
constexpr PageText TEXTS[] = {
    {"tutorial_title", "HOW TO RIDE"},
    {"tutorial_steer_arrows", "Steer with the two arrow buttons."},
    {"tutorial_steer_tilt", "Tilt to steer: lean left, lean right."},
    {"tutorial_throttle", "Hold the throttle to speed up, the brake to slow down."},
    {"tutorial_auto_throttle",
     "The bike speeds up by itself. Brake to slow down, tap the wheelie button to lift."},
    {"tutorial_nitro", "Pick up nitro and fire it for a burst. Tap the throttle twice for a wheelie."},
    {"tutorial_race", "Overtake close for combos and coins, and reach the finish before the clock runs out!"},
    {"tutorial_keys", "Keys:"},
    {"tutorial_next", "NEXT"},
    {"tutorial_skip", "SKIP"},
};
const char* T(Says id) {
    return Say(TEXTS, id);
}

// Lists the keyboard keys of both actions, those of `a` first, and leaves out empty slots. If `a`
// has one key X and `b` has Y and Z, the result is "X / Y / Z". With nothing bound it is empty,
// and Page then adds no key line.
std::string KeysOf(ControlBindings::Action a, ControlBindings::Action b) {
    const ControlBindings keys = DeviceControls::Bindings();
    std::string out;
    for (ControlBindings::Action action : {a, b})
        for (KeyCode k : keys.Of(action).keys)
            if (k != KeyCode::None) out += (out.empty() ? "" : " / ") + std::string(KeyNames::Name(k));
    return out;
}

void Page(Transform* pages, int index, const char* icon, const std::string& text, const std::string& keys) {
    GameObject* page = UiFactory::CreateStretched("Page " + std::to_string(index), pages);
    // Page numbers start at 1, and only the first page is active when built.
    page->SetActive(index == 1);
    UiFactory::CreateImage("Icon", page->transform(), icon, TOP, {0, -30}, {190, 190})
        ->SetRaycastTarget(false);
    Label(page->transform(), "Text", text, 44, TOP, {0, -260}, {1100, 150})->SetWrap(true);
    if (!keys.empty())
        Label(page->transform(), "Keys", std::string(T(Says::Keys)) + " " + keys, 34, TOP, {0, -410},
              {1100, 60}, TextAnchor::MiddleCenter, GOLD);
}

} // namespace

void TutorialScene::Build(Scene& scene, ControlModeType mode, bool automatic) {
    using A = ControlBindings::Action;
    GameObject* canvas = PageCanvas("Tutorial Canvas", 45);
    Backdrop(canvas->transform(), 0.8f);
    auto* tutorial = canvas->AddComponent<TutorialUI>();
    Transform* panel = Panel(Safe(canvas), T(Says::Title), {0, 0}, {1300, 860});
    GameObject* pages = UiFactory::CreateElement("Pages", panel, TOP, {0, -110}, {1300, 560});
    UiFactory::Rect(pages)->SetPivot(TOP);
    // Any mode other than Accelerometer gets the arrow texts.
    const bool tilt = mode == ControlModeType::Accelerometer;
    Page(pages->transform(), 1, tilt ? "icon_arrow_up" : "icon_arrow_right",
         T(tilt ? Says::SteerTilt : Says::SteerArrows), KeysOf(A::Left, A::Right));
    // With automatic throttle there is no throttle to explain, so this page names the brake and
    // wheelie keys in place of throttle and brake.
    Page(pages->transform(), 2, automatic ? "icon_pedal_brake" : "icon_pedal_accelerate",
         T(automatic ? Says::AutoThrottle : Says::Throttle),
         automatic ? KeysOf(A::Brake, A::Wheelie) : KeysOf(A::Throttle, A::Brake));
    Page(pages->transform(), 3, "icon_nitro", T(Says::Nitro), KeysOf(A::Nitro, A::Wheelie));
    Page(pages->transform(), 4, "icon_clock", T(Says::Race), "");

    auto* animator = panel->gameObject()->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(MenuContent::Graph(MenuContent::TUTORIAL));
    // Next needs this reference to move between pages; with it empty, the first press would end
    // the tutorial.
    tutorial->m_animator = animator;
    // Both handlers hold a plain pointer to the TutorialUI on the canvas, so they must not run
    // after that component is gone.
    PillButton<ActionButton>(panel, "TutorialSkipButton", T(Says::Skip), "orange", BOTTOM, {-260, 100},
                             {400, 120})
        ->onPress = [tutorial] { tutorial->Skip(); };
    First(PillButton<ActionButton>(panel, "TutorialNextButton", T(Says::Next), "green", BOTTOM, {260, 100},
                                   {400, 120}))
        ->onPress = [tutorial] { tutorial->Next(); };
    PageLabels::Follow(scene, TEXTS);
}

} // namespace zorbel
