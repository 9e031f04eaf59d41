/*
 * Builds the chooser, its first-run form and the help page in code. Chooser lays out both forms on
 * a canvas that carries SelectControl; the cards, switch and slider are the inputs for its
 * choices, and the bottom buttons call its confirm or cancel methods. Once a page is laid out,
 * PageLabels::Follow ties its labels to TEXTS, so that call has to come last.
 */
#include "menus/chooser/ControlsScene.h"
#include "menus/PageLabels.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "flow/LevelManager.h"
#include "menus/chooser/AccelerateSwitch.h"
#include "menus/chooser/ChangeControlModeButton.h"
#include "menus/chooser/SelectControl.h"
#include "menus/chooser/SensibilitySlider.h"
#include "ui/ActionButton.h"
#include "ui/PageKit.h"
#include "ui/PageText.h"
#include "ui/art/UiAtlas.h"

namespace zorbel {

namespace {

using namespace PageKit;

// The enumerators stand in the same order as the rows of TEXTS. A new text needs its entry at the
// same place in both.
enum class Says {
    Title,
    FirstTitle,
    Arrows,
    ArrowsDetail,
    Tilt,
    TiltDetail,
    AutoThrottle,
    Steering,
    Help,
    Cancel,
    Ok,
    Start,
    HelpTitle,
    HelpText,
    HelpOk,
};
constexpr PageText TEXTS[] = {
    {"controls_title", "CONTROLS"},
    {"controls_first_title", "HOW DO YOU RIDE?"},
    {"controls_arrows", "ARROWS"},
    {"controls_arrows_detail", "Two buttons steer"},
    {"controls_tilt", "TILT"},
    {"controls_tilt_detail", "Lean to steer"},
    {"controls_auto_throttle", "AUTO THROTTLE"},
    {"controls_steering", "STEERING"},
    {"controls_help", "HELP"},
    {"controls_cancel", "CANCEL"},
    {"controls_ok", "OK"},
    {"controls_start", "RIDE!"},
    {"controls_help_title", "TILT TO STEER"},
    {"controls_help_text", "Lean the bike by tilting your device. On a computer the arrow keys, A and D or a "
                           "pad's stick lean it for you."},
    {"controls_help_ok", "GOT IT"},
};
// Labels should show this text unchanged: PageLabels::Follow recognises a label by comparing its
// text with the table.
const char* T(Says id) {
    return Say(TEXTS, id);
}

// Builds one scheme's card. The pill gets an empty caption because the title and detail are
// separate labels beside the icon.
void Card(Transform* panel, ControlModeType mode, Says title, Says detail, const char* icon, float x) {
    auto* card = PillButton<ChangeControlModeButton>(
        panel, std::string("ChangeControlModeButton ") + T(title), "", "blue", TOP, {x, -260}, {520, 230});
    // The mode is set during the build because the card's Start compares it with the chooser's
    // mode to decide which card is selected.
    card->controlMode = mode;
    card->frame = card->GetComponent<Image>();
    card->selected = Color(1.0f, 0.9f, 0.5f);
    card->unselected = Color(0.6f, 0.65f, 0.85f);
    Transform* t = card->transform();
    // At 560 by 270 around a 520 by 230 card, the ring stands out by 20 on each side. SetState
    // shows it only on the selected card.
    Image* glow = UiFactory::CreateImage("Selected Frame", t, "focus_ring", CENTER, {0, 0}, {560, 270}, GOLD);
    // The ring lies over the card, so it must not take the presses meant for it.
    glow->SetRaycastTarget(false);
    card->selectedFrame = glow->gameObject();
    UiFactory::CreateImage("Icon", t, icon, CENTER, {-170, 10}, {130, 130})->SetRaycastTarget(false);
    Label(t, "Title", T(title), 60, CENTER, {70, 30}, {320, 80}, TextAnchor::MiddleCenter);
    Label(t, "Detail", T(detail), 30, CENTER, {70, -40}, {340, 50}, TextAnchor::MiddleCenter, SOFT);
}

// Both forms share the cards, the switch, the slider and the help button; firstRun changes the
// canvas name, the title and the bottom buttons.
SelectControl* Chooser(bool firstRun) {
    GameObject* canvas = PageCanvas(firstRun ? "Controls Start Canvas" : "Controls Canvas", 40);
    Backdrop(canvas->transform(), 0.75f);
    // SelectControl goes on before the cards: its Awake loads the stored choices that they read in
    // Start. That Awake does not use firstRun, so setting the flag on the next line is early
    // enough.
    auto* chooser = canvas->AddComponent<SelectControl>();
    chooser->firstRun = firstRun;
    Transform* panel = Panel(Safe(canvas), T(firstRun ? Says::FirstTitle : Says::Title), {0, 0}, {1360, 900});
    // The card centres are 580 apart and the cards 520 wide, which leaves a gap of 60, enough for
    // the selected card's ring of 20.
    Card(panel, ControlModeType::Arrows, Says::Arrows, Says::ArrowsDetail, "icon_arrow_left", -290);
    Card(panel, ControlModeType::Accelerometer, Says::Tilt, Says::TiltDetail, "icon_arrow_up", 290);

    // The centre pivot places the label by its middle, at the same height of -470 as the switch
    // beside it.
    Label(panel, "Auto Throttle Label", T(Says::AutoThrottle), 42, TOP, {-330, -470}, {520, 70},
          TextAnchor::MiddleLeft)
        ->rectTransform()
        ->SetPivot(CENTER);
    const UiAtlas& atlas = UiAtlas::Get();
    auto* toggle =
        PillButton<AccelerateSwitch>(panel, "AccelerateSwitch", "", "green", TOP, {280, -470}, {260, 90});
    toggle->on = {atlas.sprite("button_pill_green"), Color::white};
    toggle->off = {atlas.sprite("button_pill_red"), Color(0.9f, 0.9f, 0.95f)};
    // The pill's own text becomes the switch's title. It is created empty, so PageLabels::Follow
    // passes over it, and AccelerateSwitch::Update writes ON or OFF.
    toggle->title = toggle->GetComponentInChildren<Text>();
    // The text box is 60 narrower than the pill, so ON at the right and OFF at the left keep off
    // its ends.
    toggle->title->rectTransform()->SetSizeDelta({200, 90});

    Label(panel, "Steering Label", T(Says::Steering), 42, TOP, {-330, -590}, {520, 70},
          TextAnchor::MiddleLeft)
        ->rectTransform()
        ->SetPivot(CENTER);
    Slider* sensitivity = SliderBar(panel, "SensibilitySlider", TOP, {280, -590}, {460, 50});
    sensitivity->SetRange(1.0f, 5.0f);
    sensitivity->gameObject()->AddComponent<SensibilitySlider>()->slider = sensitivity;

    PillButton<ActionButton>(panel, "ControlsHelpButton", T(Says::Help), "blue", BOTTOM, {-420, 100},
                             {300, 110})
        ->onPress = [] { LevelManager::LoadControlsHelp(0); };
    // The first-run form has one button to go on and no cancel button; ConfirmFirstRun stores the
    // choices and goes on to the tutorial. The handlers hold a raw pointer to the chooser, which
    // sits on the same canvas as the buttons.
    if (firstRun) {
        First(PillButton<ActionButton>(panel, "SelectControlStartButton", T(Says::Start), "green", BOTTOM,
                                       {220, 100}, {520, 130}))
            ->onPress = [chooser] { chooser->ConfirmFirstRun(); };
    } else {
        PillButton<ActionButton>(panel, "SelectControlCancelButton", T(Says::Cancel), "red", BOTTOM, {0, 100},
                                 {300, 110})
            ->onPress = [chooser] { chooser->Cancel(); };
        First(PillButton<ActionButton>(panel, "SelectControlConfirmButton", T(Says::Ok), "green", BOTTOM,
                                       {400, 100}, {300, 110}))
            ->onPress = [chooser] { chooser->Confirm(); };
    }
    return chooser;
}

} // namespace

void ControlsScene::BuildChooser(Scene& scene) {
    Chooser(false);
    PageLabels::Follow(scene, TEXTS);
}

void ControlsScene::BuildFirstRun(Scene& scene) {
    Chooser(true);
    PageLabels::Follow(scene, TEXTS);
}

void ControlsScene::BuildHelp(Scene& scene) {
    // The help page uses 48 against the chooser's 40 because it lies over the chooser.
    GameObject* canvas = PageCanvas("Controls Help Canvas", 48);
    Backdrop(canvas->transform(), 0.75f);
    Transform* panel = Panel(Safe(canvas), T(Says::HelpTitle), {0, 0}, {1200, 640});
    UiFactory::CreateImage("Arrows", panel, "icon_arrow_left", TOP, {-90, -200}, {130, 130})
        ->SetRaycastTarget(false);
    UiFactory::CreateImage("Arrows Right", panel, "icon_arrow_right", TOP, {90, -200}, {130, 130})
        ->SetRaycastTarget(false);
    // The text is too long for one line, so it wraps within 1080, which leaves 120 of the panel's
    // width free.
    Label(panel, "Help Text", T(Says::HelpText), 38, TOP, {0, -320}, {1080, 150})->SetWrap(true);
    First(PillButton<ActionButton>(panel, "ControlsHelpConfirmButton", T(Says::HelpOk), "green", BOTTOM,
                                   {0, 100}, {440, 120}))
        ->onPress = [] { LevelManager::UnloadControlsHelp(); };
    // The help page shares the chooser's table; entries that no label here shows simply find no
    // match.
    PageLabels::Follow(scene, TEXTS);
}

} // namespace zorbel
