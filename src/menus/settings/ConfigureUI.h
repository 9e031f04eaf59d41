#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/GameStatus.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "menus/settings/DesktopSettings.h"

namespace zorbel {

class BindingButton;

/// The settings page ("Configuration"): the music's and effects' volumes and mutes, the race music's mute,
/// the language, the frame rate, the steering sensitivity, the control scheme and the tutorial, privacy
/// (the policy, and withdrawing the consent, which closes the game), and for the desktop the window
/// (fullscreen or its size), vertical sync and the race's keys and pad buttons. What it changes is in force
/// at once; the progress record is saved when the page closes, the desktop's settings as they change.
class ConfigureUI : public Component {
public:
    static constexpr std::int32_t ENGLISH = 10, SPANISH = 34, FRENCH = 14, PORTUGUESE = 28;

    Ref<Slider> musicSlider, sfxSlider, sensitivitySlider;
    Ref<Toggle> musicMute, sfxMute, musicIngameMute;
    Ref<Text> languageText, languageOutlineText;
    Ref<Image> languageImage;
    Color spanishColor{0.95f, 0.3f, 0.25f}, englishColor{0.3f, 0.45f, 0.95f},
        portugueseColor{0.2f, 0.7f, 0.35f}, frenchColor{0.55f, 0.4f, 0.95f};
    Ref<Image> fps30, fps60, fpsFree;
    Color colorActive = Color::white, colorDisable{0.4f, 0.42f, 0.55f};
    Ref<GameObject> privacityPopup, revokePopup;
    Ref<Text> displayModeText, windowSizeText, vsyncText, frameCapText;
    std::vector<Ref<BindingButton>> bindingButtons;
    std::string clickAudioEvent = "ui_click";

    /// The language after `current` in the settings' cycle: English, Spanish, French, Portuguese, English;
    /// any other code goes to English.
    static std::int32_t NextLanguage(std::int32_t current);
    /// The language's own name, as its button shows it.
    static const char* LanguageName(std::int32_t language);

    void OnMusicVolume(float db);
    void OnSfxVolume(float db);
    void OnMusicMute(bool muted);
    void OnSfxMute(bool muted);
    void OnMusicIngameMute(bool muted);
    void OnSensitivity(float value);
    /// 1: 60 frames a second, 2: 30, 0: no cap.
    void OnFrameRate(int vSyncCount);
    void OnLanguage();
    void OnFullscreen();
    void OnWindowSize();
    void OnVSync();
    void OnFrameCap();
    void OnResetBindings();
    /// Stores the key table as it is now (a cell was rebound).
    void SaveBindings() { SaveDesktop(); }
    void OpenPrivacy(bool open);
    void OpenRevoke(bool open);
    void OpenPolicy();
    /// Withdraws the privacy consent and closes the game; the progress is saved first.
    void Revoke();
    void Exit();

    const DesktopSettings& desktop() const { return m_desktop; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Click();
    void ShowFrameRate();
    void ShowLanguage();
    void ShowDisplay();
    void ApplyDisplay();
    void SaveDesktop();

    GameStatus m_status = GameStatus::Home;
    DesktopSettings m_desktop;
    bool m_closing = false;
    bool m_languageChanged = false;
};

} // namespace zorbel
