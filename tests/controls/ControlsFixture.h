#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "controls/AccelerateButton.h"
#include "controls/ArrowButton.h"
#include "controls/BrakeButton.h"
#include "controls/ControlScenes.h"
#include "controls/ControlServices.h"
#include "controls/NitroButton.h"
#include "controls/ShieldButton.h"
#include "controls/SpecialButton.h"
#include "controls/WheelieButton.h"
#include "core/Hermes.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "items/powers/PowersFixture.h"

namespace zorbel::controlstest {

/// The rider's world with the power manager (the powers' fixture) and one control layout laid over it, its
/// buttons worked by fingers on the screen, keys and pads as the player would. The race is playing.
class ControlsTest : public powerstest::PowersTest {
protected:
    void SetUp() override {
        Screen::SetResolution(1280, 720);
        MakeWorld();
        ControlScenes::Register();
        // The layouts' button sounds, as a second of quiet tone each: a button's sound plays for real.
        for (const char* clip : {"rider_brake", "rider_nitro", "ui_nitro_empty", "ui_press"})
            Engine::Current().GetSystem<AudioSystem>().clips().Add(
                AudioClip::FromSamples(clip, std::vector<std::int16_t>(44100, 1000), 1, 44100));
    }

    /// Lays the layout `scene` over the race and runs a frame, so its buttons have started.
    void Load(const char* scene) {
        SceneManager::LoadScene(scene, LoadSceneMode::Additive);
        events = EventSystem::current();
        ASSERT_NE(events, nullptr);
        events->readsInput = false; // fingers come from Touch
        Frame(STEP);
    }

public: // read by the cases of table-driven tests too
    template <typename T>
    T* Find() const {
        return GameObject::FindObjectOfType<T>(true);
    }
    ArrowButton* Arrow(ArrowButton::Direction direction) const {
        for (ArrowButton* arrow : GameObject::FindObjectsOfType<ArrowButton>(true))
            if (arrow->direction == direction) return arrow;
        return nullptr;
    }

protected:
    /// The screen point at the middle of a button.
    static Vector2 Centre(const Component* button) {
        const Rect r = button->GetComponent<RectTransform>()->screenRect();
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    /// Fingers on these buttons (finger i on button i) now; fingers not listed lift. No frame runs.
    void Touch(std::initializer_list<const Component*> buttons) {
        std::vector<EventSystem::PointerInput> pointers;
        int finger = 0;
        for (const Component* b : buttons)
            pointers.push_back({finger++, Centre(b), true});
        events->Process(pointers);
    }
    /// A tap: down, then up, with no frame between.
    void Tap(const Component* button) {
        Touch({button});
        Touch({});
    }

    /// One frame of `seconds` in which these key (or pad) events arrive first, as the main loop runs it.
    template <typename... Events>
    void FrameWith(float seconds, const Events&... inputs) {
        Input::BeginFrame(seconds);
        (Input::state().Feed(InputEvent(inputs)), ...);
        Frame(seconds);
    }

    FixedControlServices& services = ControlServices::StandIn();
    EventSystem* events = nullptr;
};

} // namespace zorbel::controlstest
