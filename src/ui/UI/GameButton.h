#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/ISubmitHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "ui/ButtonSound.h"
#include "ui/UI/GameButtonAnimation.h"

namespace zorbel::UI {

/// The race's hold button: pointer down presses it (Press), pointer up or the finger sliding off releases
/// it (Release); the image swaps sprite and colour and grows while held; an optional short sound. The race
/// control buttons derive from it and override Press and Release. The race drives them from the keys
/// directly, so they never take the focus unless opted in (navigation Automatic); a submit then taps it:
/// pressed at once, released the next frame.
class GameButton : public Selectable, public ISubmitHandler {
public:
    GameButton() {
        transition = Transition::None; // the press colours are its own
        navigation = Navigation::None;
    }

    float damp = 7.0f;
    float scaleFactor = 1.5f;
    std::shared_ptr<Sprite> pressSprite;
    std::shared_ptr<Sprite> releaseSprite;
    Color pressColor = Color::white;
    Color releaseColor = Color::white;
    /// The sound's clip name (empty: no sound) and mixer group.
    std::string clip;
    std::string mixer;
    Ref<Image> buttonImage;

    /// The button was pressed (pointer down while active and interactable).
    virtual void Press() {}
    /// The button was let go, or the pointer left it.
    virtual void Release() {}

    /// Sound controls; each does nothing without a clip.
    void Play();
    void Pause();
    void Stop();
    /// The sound source, or null without a clip.
    ButtonSound* GetAudioSource() { return m_audioSource ? &*m_audioSource : nullptr; }

    GameButtonAnimation& animation() { return m_animation; }

    /// A key or a pad button pressed the button (down) or let it go (up): the same look, sound and calls as
    /// a finger. Repeating the state it is already in does nothing.
    void DevicePress(bool down);
    /// Held by a key or a pad button.
    bool deviceHeld() const { return m_deviceHeld; }
    /// Pressed and not released since, by a pointer or a device.
    bool held() const { return m_held; }

    void Awake() override;
    void Update() override;
    /// A button that goes away while held lets go: the event system never tells a hidden button of the lift.
    void OnDisable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSubmit() override;

private:
    void Show(const std::shared_ptr<Sprite>& sprite, const Color& color);
    void DoPress();
    void DoRelease();

    GameButtonAnimation m_animation;
    std::optional<ButtonSound> m_audioSource;
    // A submit's tap: released in the first update of a later frame than this.
    bool m_tapHeld = false;
    std::uint64_t m_tapFrame = 0;
    bool m_held = false;
    bool m_deviceHeld = false;
};

} // namespace zorbel::UI
