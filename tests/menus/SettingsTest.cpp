#include "MenusFixture.h"
#include "controls/DeviceControls.h"
#include "engine/Application.h"
#include "engine/ui/Text.h"
#include "menus/settings/BindingButton.h"
#include "menus/settings/ConfigureUI.h"
#include "menus/settings/DesktopSettings.h"
#include "menus/settings/DisplayControl.h"
#include "ui/lang/LanguageManager.h"

namespace zorbel::menustest {
namespace {

// Starts each of its tests with the settings already open over the home page, so closing them
// gives the status back to Home.
class SettingsTest : public MenusTest {
protected:
    SettingsTest() {
        Open(FlowScenes::HOME);
        Over(FlowScenes::CONFIGURATION);
        ui = GameObject::FindObjectOfType<ConfigureUI>();
    }
    // Belongs to the open page, so it must not be used once a test has closed the settings.
    ConfigureUI* ui = nullptr;
};

TEST(LanguageCycleTest, EnglishSpanishFrenchPortugueseAndBackWithAnyOtherCodeToEnglish) {
    // Each pair is a language code and the one after it. The first four close the circle 10, 34,
    // 14, 28, 10; 7 and 0 lie outside it and lead to 10.
    const std::pair<int, int> steps[] = {{10, 34}, {34, 14}, {14, 28}, {28, 10}, {7, 10}, {0, 10}};
    for (auto [from, to] : steps)
        EXPECT_EQ(ConfigureUI::NextLanguage(from), to) << from;
}

TEST_F(SettingsTest, ThePageShowsTheStoredValuesTakesItsStatusAndGivesItBack) {
    EXPECT_EQ(Game::Status(), GameStatus::Configuration);
    EXPECT_FLOAT_EQ(ui->musicSlider->value(), GamePrefs::MusicLevel());
    // One press reaches Spanish only from English, so this also relies on a fresh record starting
    // in English.
    Click(Find("LanguageButton"));
    EXPECT_EQ(GamePrefs::Language(), ConfigureUI::SPANISH);
    EXPECT_EQ(ui->languageText->text(), "Español");
    EXPECT_EQ(ui->languageImage->color(), ui->spanishColor);
    Key(KeyCode::Escape);
    Frames(2);
    EXPECT_FALSE(Loaded(FlowScenes::CONFIGURATION));
    EXPECT_EQ(Game::Status(), GameStatus::Home);
}

// With the shipped tables: the language button's next language shows at once on the settings and on the
// home page under it, labels the code wrote included, and in its own name.
TEST_F(SettingsTest, TheNextLanguageShowsAtOnceOnTheOpenPages) {
    LanguageManager::Create(ZORBEL_CONTENT_DIR);
    Frames(1);
    // Matches a whole text exactly, case included: the "Español" that the page shows in the test
    // above would not pass for "ESPAÑOL".
    const auto shown = [](const std::string& words) {
        for (const Text* text : GameObject::FindObjectsOfType<Text>())
            if (text->text() == words) return true;
        return false;
    };
    ASSERT_TRUE(shown("SETTINGS"));
    Click(Find("LanguageButton"));
    for (const char* spanish : {"AJUSTES", "MÚSICA", "SILENCIAR", "IDIOMA", "ESPAÑOL", "JUGAR", "GARAJE"})
        EXPECT_TRUE(shown(spanish)) << spanish;
    EXPECT_FALSE(shown("SETTINGS"));
}

TEST_F(SettingsTest, ThirtyFramesASecondStoresTwoTintsOnlyItsButtonAndCapsTheDisplay) {
    Click(Find("SettingsDisplayTab"));
    Click(Find("Fps30Button"));
    // The preference holds 2 for thirty frames, while the display below receives the cap itself,
    // 30.
    EXPECT_EQ(GamePrefs::vSync(), 2);
    EXPECT_EQ(ui->fps30->color(), ui->colorActive);
    EXPECT_EQ(ui->fps60->color(), ui->colorDisable);
    EXPECT_EQ(ui->fpsFree->color(), ui->colorDisable);
    RecordingDisplayControl& display = DisplayControl::StandIn();
    // Calling back() on an empty list is undefined, so the test stops here if nothing was applied.
    ASSERT_FALSE(display.applied.empty());
    EXPECT_EQ(display.applied.back().frameCap, 30);
    Click(Find("FpsFreeButton"));
    EXPECT_EQ(display.applied.back().frameCap, 60) << "free is the desktop's own cap";
}

// The record is saved when the page closes; the window's settings as they change, in the store.
TEST_F(SettingsTest, WhatThePageChangesIsSavedAndTheWindowAtOnce) {
    ui->musicSlider->SetValue(-30.0f);
    ui->sfxMute->SetIsOn(true);
    ui->sensitivitySlider->SetValue(4.5f);
    // The preferences in memory follow the slider at once; the saved record is read only after the
    // page has closed.
    EXPECT_FLOAT_EQ(GamePrefs::MusicLevel(), -30.0f);
    Click(Find("SettingsDisplayTab"));
    Click(Find("WindowSizeButton"));
    Click(Find("DisplayModeButton"));
    Click(Find("VSyncButton"));
    // Loaded while the page is still open, which shows that the window's settings do not wait for
    // the closing.
    const DesktopSettings stored = DesktopSettings::Load();
    EXPECT_EQ(stored.width, 1600);
    EXPECT_EQ(stored.height, 900);
    EXPECT_TRUE(stored.fullscreen);
    EXPECT_EQ(stored.vsync, 2);
    // Refers to an element inside the list, so it must not be used after another mode is applied,
    // which could move the elements.
    const DisplayControl::Mode& applied = DisplayControl::StandIn().applied.back();
    EXPECT_TRUE(applied.fullscreen);
    EXPECT_EQ(applied.width, 1600);
    EXPECT_EQ(ui->windowSizeText->text(), "1600 x 900");

    Click(Find("ConfigurationExitButton"));
    Frames(2);
    ASSERT_NE(Stored(), nullptr);
    EXPECT_FLOAT_EQ(Stored()->audio.musicLevel, -30.0f);
    EXPECT_TRUE(Stored()->audio.sfxMute);
    EXPECT_FLOAT_EQ(Stored()->sensibility, 4.5f);
}

// Withdrawing the consent closes the game; what the player changed before is not lost with it.
TEST_F(SettingsTest, WithdrawingTheConsentSavesTheRecordBeforeTheGameCloses) {
    // The exit button is never pressed in this test, so the value can reach the record only by way
    // of the withdrawal.
    ui->musicSlider->SetValue(-33.0f);
    Click(Find("PrivacyButton"));
    Click(Find("RevokeButton"));
    EXPECT_EQ(Focused()->name(), "RevokeCancelButton") << "the question opens on its safe answer";
    Click(Find("RevokeConfirmButton"));
    EXPECT_TRUE(Application::isQuitting());
    EXPECT_FALSE(PrivacyConsent::HasConsented());
    ASSERT_NE(Stored(), nullptr);
    EXPECT_FLOAT_EQ(Stored()->audio.musicLevel, -33.0f);
}

TEST_F(SettingsTest, ACellTakesTheNextKeyFromEveryOtherActionAndEscapeGivesUp) {
    Click(Find("SettingsKeysTab"));
    GameObject* nitro = Find("BindingButton Nitro Key 1");
    ASSERT_NE(nitro, nullptr);
    EXPECT_EQ(nitro->GetComponentInChildren<Text>()->text(), "Space");
    Click(nitro);
    EXPECT_TRUE(BindingButton::Busy());
    Key(KeyCode::W); // the throttle's second key
    // Cells count keys from 1 and the bindings from 0, so "Nitro Key 1" is keys[0] and "Throttle
    // Key 2" is keys[1].
    EXPECT_EQ(DeviceControls::Bindings().Of(ControlBindings::Action::Nitro).keys[0], KeyCode::W);
    // A key serves one action at a time: giving W to Nitro empties the throttle's slot and leaves
    // its other key alone.
    EXPECT_EQ(DeviceControls::Bindings().Of(ControlBindings::Action::Throttle).keys[1], KeyCode::None);
    EXPECT_EQ(Find("BindingButton Throttle Key 2")->GetComponentInChildren<Text>()->text(), "-");
    EXPECT_EQ(DesktopSettings::Load().bindings, DeviceControls::Bindings()) << "stored at once";

    Click(Find("BindingButton Brake Key 1"));
    Key(KeyCode::Escape);
    EXPECT_TRUE(Loaded(FlowScenes::CONFIGURATION)) << "Escape stops the listening, not the page";
    EXPECT_EQ(DeviceControls::Bindings().Of(ControlBindings::Action::Brake).keys[0], KeyCode::DownArrow);
    // Undoes the Nitro change as well, so the whole set of bindings equals the defaults again.
    Click(Find("ResetBindingsButton"));
    EXPECT_EQ(DeviceControls::Bindings(), ControlBindings::Defaults());
}

TEST(DesktopSettingsTest, ARoundTripKeepsEverythingAndABadFieldKeepsItsDefault) {
    DesktopSettings s;
    s.fullscreen = true;
    s.width = 2560;
    s.height = 1440;
    s.vsync = 0;
    s.frameCap = 144;
    s.bindings.BindKey(ControlBindings::Action::Shield, 1, KeyCode::F);
    s.bindings.BindPad(ControlBindings::Action::Special, 0, GamepadButton::B);
    // A field left at its default would pass even if the round trip dropped it, so a new setting
    // needs a changed value above to be covered.
    EXPECT_EQ(DesktopSettings::FromJson(s.ToJson()), s);

    // Each text holds one fault, paired with the path its error must name. A bad entry is named by
    // its index, as in keys[0], a list that is too long by the list itself, and text that is no
    // JSON at all as (all).
    struct Case {
        const char* text;
        const char* field;
    } cases[] = {{R"({"width": 100})", "width"},
                 {R"({"vsync": 3})", "vsync"},
                 {R"({"fullscreen": "yes"})", "fullscreen"},
                 {R"({"frameCap": -1})", "frameCap"},
                 {R"({"bindings": {"Jump": {"keys": ["J"]}}})", "bindings.Jump"},
                 {R"({"bindings": {"Nitro": {"keys": ["Hyperdrive"]}}})", "bindings.Nitro.keys[0]"},
                 {R"({"bindings": {"Nitro": {"pad": ["A", "B", "X"]}}})", "bindings.Nitro.pad"},
                 {"not json", "(all)"}};
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        EXPECT_EQ(DesktopSettings::FromJson(c.text, &errors), DesktopSettings{}) << c.text;
        ASSERT_EQ(errors.size(), 1u) << c.text;
        // The colon after the field keeps a longer name from matching; the wording that follows it
        // is left free.
        EXPECT_NE(errors[0].find(std::string("desktop_settings: ") + c.field + ":"), std::string::npos)
            << errors[0];
    }
}

} // namespace
} // namespace zorbel::menustest
