/*
 * Builds the settings page in code: a panel with four tabs and their pages, two popups on canvases
 * of their own, and two buttons along the bottom. Build creates the canvas and its ConfigureUI
 * first, then passes that component to one function per page or popup, which lays out the
 * controls, stores references in it and points callbacks at its handlers. Captions that show a
 * setting are created empty, for ConfigureUI or the key cells to fill. Positions count from the
 * anchor passed with them, so y gets more negative further down from TOP.
 */
#include "menus/settings/ConfigurationScene.h"
#include "menus/PageLabels.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "flow/LevelManager.h"
#include "menus/MenuLinks.h"
#include "menus/ServiceAvailability.h"
#include "menus/buttons/OpenChangeModeControlButton.h"
#include "menus/buttons/OpenTutorialButton.h"
#include "menus/settings/BindingButton.h"
#include "menus/settings/ConfigureUI.h"
#include "menus/settings/SettingsTabs.h"
#include "progress/GamePrefs.h"
#include "ui/ActionButton.h"
#include "ui/PageKit.h"
#include "ui/PageText.h"
#include "ui/art/UiAtlas.h"

namespace zorbel {

namespace {

using namespace PageKit;

// The names stand in the same order as the entries of TEXTS, and position is what ties the two
// together. A new text has to go to the same place in both lists.
enum class Says {
    Title,
    TabSound,
    TabDisplay,
    TabControls,
    TabKeys,
    TabPrivacy,
    Music,
    Effects,
    RaceMusic,
    Mute,
    Language,
    FrameRate,
    Free,
    Window,
    WindowSize,
    VSync,
    FrameCap,
    Sensitivity,
    ControlScheme,
    Choose,
    Tutorial,
    Show,
    Key,
    Pad,
    Reset,
    Done,
    PrivacyText,
    Policy,
    Withdraw,
    Close,
    RevokeTitle,
    RevokeText,
    RevokeConfirm,
    Cancel,
    Unavailable,
    Left,
    Right,
    Throttle,
    Brake,
    Nitro,
    Wheelie,
    Shield,
    Special,
    Power1,
    Power2,
};
constexpr PageText TEXTS[] = {
    {"settings_title", "SETTINGS"},
    {"settings_tab_sound", "SOUND"},
    {"settings_tab_display", "DISPLAY"},
    {"settings_tab_controls", "CONTROLS"},
    {"settings_tab_keys", "KEYS"},
    {"settings_tab_privacy", "PRIVACY"},
    {"settings_music", "MUSIC"},
    {"settings_effects", "EFFECTS"},
    {"settings_race_music", "RACE MUSIC OFF"},
    {"settings_mute", "MUTE"},
    {"settings_language", "LANGUAGE"},
    {"settings_frame_rate", "FRAME RATE"},
    {"settings_frame_free", "FREE"},
    {"settings_window", "WINDOW"},
    {"settings_window_size", "WINDOW SIZE"},
    {"settings_vsync", "VERTICAL SYNC"},
    {"settings_frame_cap", "FREE RATE CAP"},
    {"settings_sensitivity", "STEERING"},
    {"settings_control_scheme", "CONTROLS"},
    {"settings_choose", "CHOOSE"},
    {"settings_tutorial", "TUTORIAL"},
    {"settings_show", "SHOW"},
    {"settings_key", "KEYS"},
    {"settings_pad", "PAD"},
    {"settings_reset", "DEFAULTS"},
    {"settings_done", "DONE"},
    {"settings_privacy_text",
     "Zorbel keeps anonymous play statistics on this computer, with your consent. Nothing "
     "leaves your computer."},
    {"settings_policy", "POLICY"},
    {"settings_withdraw", "WITHDRAW"},
    {"settings_close", "CLOSE"},
    {"settings_revoke_title", "WITHDRAW CONSENT?"},
    {"settings_revoke_text",
     "The statistics are deleted and the game closes. It will ask you again next time."},
    {"settings_revoke_confirm", "WITHDRAW"},
    {"settings_cancel", "CANCEL"},
    {"settings_unavailable", "UNAVAILABLE"},
    {"settings_action_left", "STEER LEFT"},
    {"settings_action_right", "STEER RIGHT"},
    {"settings_action_throttle", "THROTTLE"},
    {"settings_action_brake", "BRAKE"},
    {"settings_action_nitro", "NITRO"},
    {"settings_action_wheelie", "WHEELIE"},
    {"settings_action_shield", "SHIELD"},
    {"settings_action_special", "SPECIAL"},
    {"settings_action_power1", "POWER 1"},
    {"settings_action_power2", "POWER 2"},
};
const char* T(Says id) {
    return Say(TEXTS, id);
}

// Middle of the label column and the point the controls are offset from, both measured from the
// centre line of the page.
constexpr float LABEL_X = -560, CONTROL_X = 120;

// Labels are centred on their row, like the controls beside them.
Text* RowLabel(Transform* page, const std::string& text, float y) {
    Text* label =
        Label(page, text + " Label", text, 42, TOP, {LABEL_X, y}, {420, 70}, TextAnchor::MiddleLeft);
    // With the pivot in the middle, x is the label's centre: 420 wide at -560, it runs from -770
    // to -350, within the left edge of the 1640 wide panel at -820.
    label->rectTransform()->SetPivot(CENTER);
    return label;
}

ActionButton* Pill(Transform* page, const std::string& name, const std::string& text, const char* hue,
                   float x, float y, Vector2 size = {300, 96}) {
    return PillButton<ActionButton>(page, name, text, hue, TOP, {x, y}, size);
}

// Serves the steering slider too, which passes its own range of 1 to 5. The bar is centred at 120
// - 40 = 80 and is 560 wide, so it covers -200 to 360 and leaves room for a mute box at 470.
Slider* Volume(Transform* page, const std::string& name, float y, float min, float max) {
    Slider* slider = SliderBar(page, name, TOP, {CONTROL_X - 40, y}, {560, 50});
    slider->SetRange(min, max);
    return slider;
}

Toggle* MuteBox(Transform* page, const std::string& name, float x, float y) {
    Toggle* box = Checkbox(page, name, TOP, {x, y}, 72);
    // The caption's centre is 120 to the right of the box's. For a box at 470 that is 590, so the
    // text covers 515 to 665 and clears the box, which ends at 506.
    Label(page, name + " Label", T(Says::Mute), 34, TOP, {x + 120, y}, {150, 60}, TextAnchor::MiddleLeft,
          SOFT)
        ->rectTransform()
        ->SetPivot(CENTER);
    return box;
}

// The page is stretched over its parent, so the pages share one area and the positions inside them
// count from the same edges.
Transform* Page(Transform* panel, const std::string& name) {
    GameObject* page = UiFactory::CreateStretched(name, panel);
    return page->transform();
}

// The rows are 120 apart, and a row's label and controls share one y. The controls are created
// first and subscribed at the end, because the subscriptions go through the references stored in
// ui.
void SoundPage(Transform* page, ConfigureUI* ui) {
    RowLabel(page, T(Says::Music), -60);
    ui->musicSlider = Volume(page, "MusicSlider", -60, GamePrefs::MIN_AUDIO, GamePrefs::MAX_AUDIO);
    ui->musicMute = MuteBox(page, "MusicMuteToggle", 470, -60);
    RowLabel(page, T(Says::Effects), -180);
    ui->sfxSlider = Volume(page, "SfxSlider", -180, GamePrefs::MIN_AUDIO, GamePrefs::MAX_AUDIO);
    ui->sfxMute = MuteBox(page, "SfxMuteToggle", 470, -180);
    RowLabel(page, T(Says::RaceMusic), -300);
    // The label reads "RACE MUSIC OFF", so a ticked box means muted, which is how
    // OnMusicIngameMute takes the value. At 120 - 280 = -160 the box lines up roughly with the
    // left end of the sliders above.
    ui->musicIngameMute = Checkbox(page, "MusicIngameMuteToggle", TOP, {CONTROL_X - 280, -300}, 72);
    RowLabel(page, T(Says::Language), -420);
    // The caption starts empty. ConfigureUI::ShowLanguage writes the language's name into it and
    // tints the image stored below with that language's colour.
    auto* language = Pill(page, "LanguageButton", "", "blue", CONTROL_X - 40, -420, {420, 100});
    language->onPress = [ui] { ui->OnLanguage(); };
    Text* name = language->GetComponentInChildren<Text>();
    ui->languageText = name;
    ui->languageImage = language->GetComponent<Image>();
    ui->languageImage->SetSprite(UiAtlas::Get().sprite("button_pill_blue"));

    ui->Keep(ui->musicSlider->onValueChanged.Subscribe([ui](float v) { ui->OnMusicVolume(v); }));
    ui->Keep(ui->sfxSlider->onValueChanged.Subscribe([ui](float v) { ui->OnSfxVolume(v); }));
    ui->Keep(ui->musicMute->onValueChanged.Subscribe([ui](bool on) { ui->OnMusicMute(on); }));
    ui->Keep(ui->sfxMute->onValueChanged.Subscribe([ui](bool on) { ui->OnSfxMute(on); }));
    ui->Keep(ui->musicIngameMute->onValueChanged.Subscribe([ui](bool on) { ui->OnMusicIngameMute(on); }));
}

void DisplayPage(Transform* page, ConfigureUI* ui) {
    RowLabel(page, T(Says::FrameRate), -60);
    // The count is the value that gets stored, not the rate on the button: "30" sends 2, "60"
    // sends 1 and the free one sends 0. ConfigureUI::ShowFrameRate pairs the same images with the
    // same counts to light the current one, so a change here has to be made there too.
    const struct {
        const char* name;
        const char* label;
        int count;
        Ref<Image> ConfigureUI::*field;
        float x;
    } rates[] = {{"Fps30Button", "30", 2, &ConfigureUI::fps30, -60},
                 {"Fps60Button", "60", 1, &ConfigureUI::fps60, 200},
                 {"FpsFreeButton", T(Says::Free), 0, &ConfigureUI::fpsFree, 460}};
    for (const auto& r : rates) {
        auto* button = Pill(page, r.name, r.label, "blue", r.x, -60, {230, 96});
        // The count is captured by value because the table is a local that is gone by the time the
        // button is pressed.
        button->onPress = [ui, count = r.count] { ui->OnFrameRate(count); };
        Image* image = button->GetComponent<Image>();
        image->SetSprite(UiAtlas::Get().sprite("button_pill_orange")); // lit in full, or dimmed
        // The pointer to member picks which field of ConfigureUI receives the image, so the first
        // pass fills fps30, the second fps60 and the third fpsFree.
        ui->*r.field = image;
    }
    RowLabel(page, T(Says::Window), -180);
    // This pill and the three below are created without text. ConfigureUI::ShowDisplay writes the
    // current value into the Text stored for each, and a press moves that setting on to its next
    // value.
    auto* mode = Pill(page, "DisplayModeButton", "", "orange", CONTROL_X + 80, -180, {480, 96});
    mode->onPress = [ui] { ui->OnFullscreen(); };
    ui->displayModeText = mode->GetComponentInChildren<Text>();
    RowLabel(page, T(Says::WindowSize), -300);
    auto* size = Pill(page, "WindowSizeButton", "", "orange", CONTROL_X + 80, -300, {480, 96});
    size->onPress = [ui] { ui->OnWindowSize(); };
    ui->windowSizeText = size->GetComponentInChildren<Text>();
    RowLabel(page, T(Says::VSync), -420);
    auto* vsync = Pill(page, "VSyncButton", "", "orange", CONTROL_X + 80, -420, {480, 96});
    vsync->onPress = [ui] { ui->OnVSync(); };
    ui->vsyncText = vsync->GetComponentInChildren<Text>();
    RowLabel(page, T(Says::FrameCap), -540);
    auto* cap = Pill(page, "FrameCapButton", "", "orange", CONTROL_X + 80, -540, {480, 96});
    cap->onPress = [ui] { ui->OnFrameCap(); };
    ui->frameCapText = cap->GetComponentInChildren<Text>();
}

void ControlsPage(Transform* page, ConfigureUI* ui) {
    RowLabel(page, T(Says::Sensitivity), -60);
    ui->sensitivitySlider = Volume(page, "SensitivitySlider", -60, 1.0f, 5.0f);
    ui->Keep(ui->sensitivitySlider->onValueChanged.Subscribe([ui](float v) { ui->OnSensitivity(v); }));
    RowLabel(page, T(Says::ControlScheme), -180);
    // This button and the tutorial one below are types of their own, so no onPress is set here and
    // ConfigureUI keeps no reference to them.
    PillButton<OpenChangeModeControlButton>(page, "OpenChangeModeControlButton", T(Says::Choose), "green",
                                            TOP, {CONTROL_X + 80, -180}, {480, 96});
    RowLabel(page, T(Says::Tutorial), -300);
    PillButton<OpenTutorialButton>(page, "OpenTutorialButton", T(Says::Show), "green", TOP,
                                   {CONTROL_X + 80, -300}, {480, 96});
}

void KeysPage(Transform* page, ConfigureUI* ui) {
    // Indexed by the action's number in the loop below, so the order has to follow
    // ControlBindings::Action and the list needs at least ACTION_COUNT entries. A new action needs
    // a name here as well.
    const Says names[] = {Says::Left,    Says::Right,  Says::Throttle, Says::Brake,  Says::Nitro,
                          Says::Wheelie, Says::Shield, Says::Special,  Says::Power1, Says::Power2};
    Label(page, "Keys Header", T(Says::Key), 32, TOP, {-20, -20}, {460, 44}, TextAnchor::MiddleCenter, SOFT);
    Label(page, "Pad Header", T(Says::Pad), 32, TOP, {460, -20}, {460, 44}, TextAnchor::MiddleCenter, SOFT);
    for (int a = 0; a < ControlBindings::ACTION_COUNT; ++a) {
        // The first row sits at -76 and each one after it 58 lower, so row 9 is at -76 - 522 =
        // -598. That keeps ten rows above the reset button at -680.
        const float y = -76.0f - 58.0f * static_cast<float>(a);
        Label(page, std::string("Action ") + T(names[a]), T(names[a]), 30, TOP, {-560, y}, {340, 52},
              TextAnchor::MiddleLeft)
            ->rectTransform()
            ->SetPivot(CENTER);
        // Four cells a row: 0 and 1 are the key slots 0 and 1, while 2 and 3 are the pad slots 0
        // and 1.
        for (int cell = 0; cell < 4; ++cell) {
            const bool pad = cell >= 2;
            const int slot = cell % 2;
            // The centres come out at -130, 100, 350 and 580. Cells are 220 wide, which leaves a
            // gap of 10 within a pair, and the extra 20 widens it to 30 between the keys and the
            // pad.
            const float x = -130.0f + 230.0f * static_cast<float>(cell) + (pad ? 20.0f : 0.0f);
            auto* b = PillButton<BindingButton>(
                page,
                "BindingButton " +
                    std::string(ControlBindings::Name(static_cast<ControlBindings::Action>(a))) +
                    (pad ? " Pad " : " Key ") + std::to_string(slot + 1),
                "", pad ? "green" : "blue", TOP, {x, y}, {220, 54});
            // Action, slot and pad together tell the cell which entry of the table it shows and
            // rebinds. Its label stays empty until a Refresh, which ConfigureUI::Start calls
            // first.
            b->action = static_cast<ControlBindings::Action>(a);
            b->slot = slot;
            b->pad = pad;
            b->label = b->GetComponentInChildren<Text>();
            b->label->SetFontSize(24);
            ui->bindingButtons.emplace_back(b);
        }
    }
    // A change saves the table and redraws every cell (a key taken from another action shows there too).
    for (const Ref<BindingButton>& cell : ui->bindingButtons)
        cell->onChanged = [ui] {
            // The cell has already put the new table in force when it calls this, so the refreshed
            // labels and the save below both see the change. The list is read through ui at the
            // time of the call, not copied into the callback.
            for (const Ref<BindingButton>& other : ui->bindingButtons)
                if (BindingButton* b = other.Get()) b->Refresh();
            ui->SaveBindings();
        };
    Pill(page, "ResetBindingsButton", T(Says::Reset), "orange", 560, -680, {280, 70})->onPress = [ui] {
        ui->OnResetBindings();
    };
}

// The popups are canvases of their own over the page, so the keys stay inside them while they are open.
void PrivacyPopup(ConfigureUI* ui) {
    // The numbers given to PageCanvas rise from the page (30) to this popup (36) to the revoke
    // popup (38), which is the order in which they open over one another.
    GameObject* popup = PageCanvas("Privacy Popup", 36);
    Backdrop(popup->transform(), 0.7f);
    Transform* panel = PageKit::Panel(Safe(popup), T(Says::TabPrivacy), {0, 0}, {1200, 640});
    Label(panel, "Privacy Text", T(Says::PrivacyText), 38, TOP, {0, -140}, {1080, 180})->SetWrap(true);
    auto* policy = PillButton<ActionButton>(panel, "PrivacyPolicyButton", T(Says::Policy), "blue", BOTTOM,
                                            {-360, 110}, {320, 110});
    policy->onPress = [ui] { ui->OpenPolicy(); };
    auto* state = policy->gameObject()->AddComponent<ServiceAvailability>();
    state->button = policy;
    state->caption = policy->GetComponentInChildren<Text>();
    // Passes the function itself, not its answer, so whether links can be opened is for the
    // component to ask and is not settled while the page is built.
    state->present = &MenuLinks::CanOpenLinks;
    state->label = T(Says::Policy);
    state->absentLabel = T(Says::Unavailable);
    // This leaves the privacy popup open underneath, so cancelling the question brings the player
    // back to it.
    PillButton<ActionButton>(panel, "RevokeButton", T(Says::Withdraw), "red", BOTTOM, {0, 110}, {320, 110})
        ->onPress = [ui] { ui->OpenRevoke(true); };
    First(PillButton<ActionButton>(panel, "PrivacyCloseButton", T(Says::Close), "green", BOTTOM, {360, 110},
                                   {320, 110}))
        ->onPress = [ui] { ui->OpenPrivacy(false); };
    // ConfigureUI::Awake hides the popup through this reference, so it has to be set by the time
    // Awake runs. The same holds for the revoke popup.
    ui->privacityPopup = popup;
}

void RevokePopup(ConfigureUI* ui) {
    GameObject* popup = PageCanvas("Revoke Popup", 38);
    Backdrop(popup->transform(), 0.7f);
    Transform* panel = PageKit::Panel(Safe(popup), T(Says::RevokeTitle), {0, 0}, {1100, 560});
    Label(panel, "Revoke Text", T(Says::RevokeText), 38, TOP, {0, -150}, {980, 160})->SetWrap(true);
    First(PillButton<ActionButton>(panel, "RevokeCancelButton", T(Says::Cancel), "green", BOTTOM, {-240, 110},
                                   {420, 120}))
        ->onPress = [ui] { ui->OpenRevoke(false); };
    // The red button goes straight to Revoke, which quits the game, so this popup is the last
    // question the player is asked.
    PillButton<ActionButton>(panel, "RevokeConfirmButton", T(Says::RevokeConfirm), "red", BOTTOM, {240, 110},
                             {420, 120})
        ->onPress = [ui] { ui->Revoke(); };
    ui->revokePopup = popup;
}

} // namespace

void ConfigurationScene::Build(Scene& scene) {
    GameObject* canvas = PageCanvas("Configuration Canvas", 30);
    Backdrop(canvas->transform(), 0.75f);
    Transform* root = Safe(canvas);
    // Its references are empty at first and the functions below fill them. ConfigureUI passes over
    // an empty one without complaint, so a control whose reference is not stored would appear but
    // not show its setting.
    auto* ui = canvas->AddComponent<ConfigureUI>();
    Transform* panel = PageKit::Panel(root, T(Says::Title), {0, 0}, {1640, 1000});

    auto* tabs = panel->gameObject()->AddComponent<SettingsTabs>();
    // The tab names, tab objects, page names and pages are matched by index: tab i opens page i
    // through SettingsTabs::Show. A new tab needs an entry in each list and a higher count in both
    // loops.
    const Says tabNames[] = {Says::TabSound, Says::TabDisplay, Says::TabControls, Says::TabKeys};
    const char* tabObjects[] = {"SettingsSoundTab", "SettingsDisplayTab", "SettingsControlsTab",
                                "SettingsKeysTab"};
    for (int i = 0; i < 4; ++i) {
        // The centres are 340 apart, at -510, -170, 170 and 510, which spreads the row evenly
        // about the middle of the panel.
        auto* tab = PillButton<ActionButton>(panel, tabObjects[i], T(tabNames[i]), "blue", TOP,
                                             {-510.0f + 340.0f * static_cast<float>(i), -140}, {320, 88});
        tab->onPress = [tabs, i] { tabs->Show(i); };
        tabs->tabs.emplace_back(tab->GetComponent<Image>());
        if (i == 0) First(tab);
    }
    GameObject* body = UiFactory::CreateElement("Tab Pages", panel, TOP, {0, -200}, {1640, 720});
    // With the pivot at the top, the body hangs down from -200, below the tab row. A row at -60 on
    // a page is therefore at -260 in the panel.
    UiFactory::Rect(body)->SetPivot(TOP);
    Transform* pages[4];
    const char* pageNames[] = {"Sound Page", "Display Page", "Controls Page", "Keys Page"};
    for (int i = 0; i < 4; ++i) {
        pages[i] = Page(body->transform(), pageNames[i]);
        tabs->pages.emplace_back(pages[i]->gameObject());
    }
    SoundPage(pages[0], ui);
    DisplayPage(pages[1], ui);
    ControlsPage(pages[2], ui);
    KeysPage(pages[3], ui);
    // Privacy has no page among the tabs. Its text serves as the caption of this button and as the
    // title of the popup it opens.
    Pill(panel, "PrivacyButton", T(Says::TabPrivacy), "blue", -260, -910, {400, 110})->onPress = [ui] {
        ui->OpenPrivacy(true);
    };
    Pill(panel, "ConfigurationExitButton", T(Says::Done), "green", 260, -910, {400, 110})->onPress = [ui] {
        ui->Exit();
    };
    PrivacyPopup(ui);
    RevokePopup(ui);
    PageLabels::Follow(scene, TEXTS);
}

} // namespace zorbel
