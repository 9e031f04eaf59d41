/*
 * Runs the settings page: it shows the stored settings, applies and stores what the player
 * changes, and gives the game its former status back on leaving. GamePrefs holds the sound, the
 * steering and the frame rate choice, while m_desktop holds the window, vertical sync, the frame
 * cap and a copy of the bindings. The window, sync and cap handlers share one path: change
 * m_desktop, save it, apply it, redraw the captions. Awake fills the controls and takes the
 * status, Start draws the language and the key cells, and Exit or OnDestroy hands the status back.
 */
#include "menus/settings/ConfigureUI.h"

#include "audio/AudioManager.h"
#include "controls/DeviceControls.h"
#include "core/Game.h"
#include "engine/Application.h"
#include "engine/input/Input.h"
#include "flow/LevelManager.h"
#include "menus/MenuLinks.h"
#include "menus/MenuPrefs.h"
#include "menus/settings/BindingButton.h"
#include "menus/settings/DisplayControl.h"
#include "progress/GamePrefs.h"
#include "services/PrivacyConsent.h"
#include "ui/PageText.h"
#include "ui/lang/LanguageManager.h"

namespace zorbel {

namespace {
enum class Says { Windowed, Fullscreen, VsyncOff, VsyncOn, VsyncAdaptive, NoCap, PerSecond };
constexpr PageText TEXTS[] = {{"settings_windowed", "WINDOWED"},       {"settings_fullscreen", "FULLSCREEN"},
                              {"settings_vsync_off", "OFF"},           {"settings_vsync_on", "ON"},
                              {"settings_vsync_adaptive", "ADAPTIVE"}, {"settings_no_cap", "NO CAP"},
                              {"settings_per_second", "A SECOND"}};

void SetText(const Ref<Text>& text, const std::string& value) {
    if (Text* t = text.Get()) t->SetText(value);
}
} // namespace

std::int32_t ConfigureUI::NextLanguage(std::int32_t current) {
    return LanguageManager::NextLanguage(current);
}

const char* ConfigureUI::LanguageName(std::int32_t language) {
    switch (language) {
    case SPANISH:
        return "Español";
    case FRENCH:
        return "Français";
    case PORTUGUESE:
        return "Português";
    default:
        return "English";
    }
}

void ConfigureUI::Awake() {
    // The controls are set without notifying, or opening the page would run the change handlers,
    // which store the values again and, for the mutes, play the click.
    if (Slider* s = musicSlider.Get()) s->SetValueWithoutNotify(GamePrefs::MusicLevel());
    if (Slider* s = sfxSlider.Get()) s->SetValueWithoutNotify(GamePrefs::SfxLevel());
    if (Slider* s = sensitivitySlider.Get()) s->SetValueWithoutNotify(GamePrefs::Sensibility());
    if (Toggle* t = musicMute.Get()) t->SetIsOnWithoutNotify(GamePrefs::MusicMute());
    if (Toggle* t = sfxMute.Get()) t->SetIsOnWithoutNotify(GamePrefs::SfxMute());
    if (Toggle* t = musicIngameMute.Get()) t->SetIsOnWithoutNotify(GamePrefs::MusicIngameMute());
    // Read before the next line overwrites it; Exit and OnDestroy return to this status.
    m_status = Game::Status();
    Game::SetStatus(GameStatus::Configuration);
    OpenPrivacy(false);
    OpenRevoke(false);
    ShowFrameRate();
    m_desktop = DesktopSettings::Load();
    // The bindings in force replace the loaded ones, so m_desktop starts out matching what the key
    // cells show.
    m_desktop.bindings = DeviceControls::Bindings();
    ShowDisplay();
}

void ConfigureUI::Start() {
    ShowLanguage();
    for (const Ref<BindingButton>& cell : bindingButtons)
        if (BindingButton* b = cell.Get()) b->Refresh();
}

void ConfigureUI::OnDestroy() {
    // However the page goes, the game is not left in its status.
    if (Game::Status() == GameStatus::Configuration) Game::SetStatus(m_status);
}

void ConfigureUI::Update() {
    // Back is ignored while other code holds the game status, and while a key cell is waiting or
    // stopped waiting in this frame, so that giving up a rebind does not close the page as well.
    if (Game::Status() != GameStatus::Configuration || BindingButton::Busy() || !Input::GetBackKeyDown())
        return;
    // Back closes a popup first, then the page.
    if (GameObject* popup = revokePopup.Get(); popup && popup->activeSelf())
        OpenRevoke(false);
    else if (GameObject* privacy = privacityPopup.Get(); privacy && privacy->activeSelf())
        OpenPrivacy(false);
    else
        Exit();
}

void ConfigureUI::Click() {
    MenuPrefs::Click(gameObject(), clickAudioEvent);
}

void ConfigureUI::OnMusicVolume(float db) {
    GamePrefs::SetMusicLevel(db);
    AudioManager::SetMusic(db);
    AudioManager::SetMusicIngame(db);
}

void ConfigureUI::OnSfxVolume(float db) {
    GamePrefs::SetSfxLevel(db);
    AudioManager::SetSFX(db);
}

void ConfigureUI::OnMusicMute(bool muted) {
    Click();
    GamePrefs::SetMusicMute(muted);
    AudioManager::UpdateMute();
}

void ConfigureUI::OnSfxMute(bool muted) {
    Click();
    GamePrefs::SetSfxMute(muted);
    AudioManager::UpdateMute();
}

void ConfigureUI::OnMusicIngameMute(bool muted) {
    Click();
    GamePrefs::SetMusicIngameMute(muted);
    AudioManager::UpdateMute();
}

void ConfigureUI::OnSensitivity(float value) {
    GamePrefs::SetSensibility(value);
}

void ConfigureUI::OnFrameRate(int vSyncCount) {
    Click();
    // Stored first, because ApplyDisplay and ShowFrameRate both read the count back from
    // GamePrefs.
    GamePrefs::SetVSync(vSyncCount);
    ApplyDisplay();
    ShowFrameRate();
}

void ConfigureUI::ShowFrameRate() {
    const int current = GamePrefs::vSync();
    const std::pair<const Ref<Image>*, int> buttons[] = {{&fps60, 1}, {&fps30, 2}, {&fpsFree, 0}};
    for (const auto& [button, count] : buttons)
        if (Image* image = button->Get()) image->SetColor(count == current ? colorActive : colorDisable);
}

void ConfigureUI::OnLanguage() {
    Click();
    // Switches the tables and stores the choice; the pages built from now on speak it.
    LanguageManager::Next();
    // Remembered for Exit, which then rebuilds the home page.
    m_languageChanged = true;
    ShowLanguage();
    // Captions such as "WINDOWED" or "NO CAP" are words too and have to be written again in the
    // new language.
    ShowDisplay();
}

void ConfigureUI::ShowLanguage() {
    const std::int32_t language = LanguageManager::Shown();
    // "idioma" is each table's own name for its language.
    const char* name = LanguageManager::Say("idioma", LanguageName(language));
    SetText(languageText, name);
    SetText(languageOutlineText, name);
    if (Image* image = languageImage.Get())
        image->SetColor(language == FRENCH       ? frenchColor
                        : language == PORTUGUESE ? portugueseColor
                        : language == SPANISH    ? spanishColor
                                                 : englishColor);
}

void ConfigureUI::ShowDisplay() {
    SetText(displayModeText, Say(TEXTS, m_desktop.fullscreen ? Says::Fullscreen : Says::Windowed));
    SetText(windowSizeText, std::to_string(m_desktop.width) + " x " + std::to_string(m_desktop.height));
    SetText(vsyncText, Say(TEXTS, m_desktop.vsync == 0   ? Says::VsyncOff
                                  : m_desktop.vsync == 2 ? Says::VsyncAdaptive
                                                         : Says::VsyncOn));
    SetText(frameCapText, m_desktop.frameCap == 0
                              ? std::string(Say(TEXTS, Says::NoCap))
                              : std::to_string(m_desktop.frameCap) + " " + Say(TEXTS, Says::PerSecond));
}

void ConfigureUI::ApplyDisplay() {
    // The mode is made from two sources, the desktop settings and the frame rate choice in
    // GamePrefs, so a change to either has to come through here.
    DisplayControl::Current().Apply(DisplayControl::ModeOf(m_desktop, GamePrefs::vSync()));
}

void ConfigureUI::SaveDesktop() {
    // A rebind goes to DeviceControls and not to m_desktop. Without this copy, saving would write
    // the old keys back.
    m_desktop.bindings = DeviceControls::Bindings();
    m_desktop.Save();
}

void ConfigureUI::OnFullscreen() {
    Click();
    m_desktop.fullscreen = !m_desktop.fullscreen;
    SaveDesktop();
    ApplyDisplay();
    ShowDisplay();
}

void ConfigureUI::OnWindowSize() {
    Click();
    const auto& sizes = DesktopSettings::WindowSizes();
    // The current size is looked up and the one after it taken, wrapping at the end: with three
    // sizes, index 2 gives (2 + 1) % 3 = 0. A size that is not in the list leaves next at 0 and so
    // moves to the first entry. The list needs at least one entry.
    std::size_t next = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        if (sizes[i].first == m_desktop.width && sizes[i].second == m_desktop.height)
            next = (i + 1) % sizes.size();
    m_desktop.width = sizes[next].first;
    m_desktop.height = sizes[next].second;
    SaveDesktop();
    ApplyDisplay();
    ShowDisplay();
}

void ConfigureUI::OnVSync() {
    Click();
    // Steps through off (0), on (1) and adaptive (2), then back to off, the same numbers that
    // ShowDisplay turns into words.
    m_desktop.vsync = (m_desktop.vsync + 1) % 3;
    SaveDesktop();
    ApplyDisplay();
    ShowDisplay();
}

void ConfigureUI::OnFrameCap() {
    Click();
    const auto& caps = DesktopSettings::FrameCaps();
    // Works like the window sizes: an unlisted cap goes to the first entry, and the last one wraps
    // round to it.
    std::size_t next = 0;
    for (std::size_t i = 0; i < caps.size(); ++i)
        if (caps[i] == m_desktop.frameCap) next = (i + 1) % caps.size();
    m_desktop.frameCap = caps[next];
    SaveDesktop();
    ApplyDisplay();
    ShowDisplay();
}

void ConfigureUI::OnResetBindings() {
    Click();
    // SetBindings comes before the save and the redraw, since both take the table from
    // DeviceControls.
    DeviceControls::SetBindings(ControlBindings::Defaults());
    SaveDesktop();
    for (const Ref<BindingButton>& cell : bindingButtons)
        if (BindingButton* b = cell.Get()) b->Refresh();
}

void ConfigureUI::OpenPrivacy(bool open) {
    if (GameObject* popup = privacityPopup.Get()) popup->SetActive(open);
}

void ConfigureUI::OpenRevoke(bool open) {
    if (GameObject* popup = revokePopup.Get()) popup->SetActive(open);
}

void ConfigureUI::OpenPolicy() {
    Click();
    MenuLinks::OpenPrivacyPolicy();
}

void ConfigureUI::Revoke() {
    Click();
    PrivacyConsent::Revoke();
    // The game closes now: what the player changed on the way here is saved first, not left to chance.
    GamePrefs::ForceSave();
    Application::Quit(); // the start-up prompt asks again at the next start
}

void ConfigureUI::Exit() {
    // A second call does nothing, so the status is not set and the home page not loaded twice.
    if (m_closing) return;
    m_closing = true;
    Click();
    // The lines below still use this component, so unloading has to leave it alive until Exit
    // returns.
    LevelManager::UnloadConfiguration();
    // With the old status back in place, a later OnDestroy finds nothing to restore.
    Game::SetStatus(m_status);
    GamePrefs::ForceSave();
    // The home page under the settings was built in the old language: built again, it speaks the new one.
    if (m_languageChanged && m_status == GameStatus::Home) LevelManager::LoadHome();
}

} // namespace zorbel
