/*
 * Lets a cell of the key table catch the next key or pad button and write it to the shared
 * bindings. Press arms the cell, Update polls the input until something is bound, cleared or given
 * up, and Stop disarms it and redraws its label. The static flag and end frame are shared by the
 * cells, so one waits at a time, while m_listening tells which one it is.
 */
#include "menus/settings/BindingButton.h"

#include "controls/DeviceControls.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"
#include "engine/ui/EventSystem.h"
#include "ui/PageText.h"

namespace zorbel {

namespace {
enum class Says { PressKey, PressButton, None };
constexpr PageText TEXTS[] = {{"settings_press_key", "PRESS A KEY"},
                              {"settings_press_button", "PRESS A BUTTON"},
                              {"settings_unbound", "-"}};

void KeysMoveFocus(bool on) {
    if (EventSystem* events = EventSystem::current()) events->sendNavigationEvents = on;
}
} // namespace

bool BindingButton::Busy() {
    // ConfigureUI asks this before it reads the back key. The frame number keeps the answer true
    // for the rest of the frame, even if the cell's Update ran first.
    return s_listening || s_endedFrame == Time::frameCount();
}

void BindingButton::Refresh() {
    Text* text = label.Get();
    if (!text || m_listening) return;
    const ControlBindings table = DeviceControls::Bindings();
    const ControlBindings::Binding& b = table.Of(action);
    const auto i = static_cast<std::size_t>(slot);
    std::string_view name;
    if (pad)
        name = b.pads[i] == ControlBindings::NO_PAD ? std::string_view() : KeyNames::Name(b.pads[i]);
    else
        name = KeyNames::Name(b.keys[i]);
    text->SetText(name.empty() ? Say(TEXTS, Says::None) : std::string(name));
}

void BindingButton::Press() {
    if (s_listening) return;
    m_listening = true;
    s_listening = true;
    KeysMoveFocus(false);
    if (Text* text = label.Get()) text->SetText(Say(TEXTS, pad ? Says::PressButton : Says::PressKey));
}

void BindingButton::Stop() {
    // Must be cleared before Refresh, which leaves a listening cell's label alone.
    m_listening = false;
    s_listening = false;
    s_endedFrame = Time::frameCount();
    KeysMoveFocus(true);
    Refresh();
}

void BindingButton::OnDisable() {
    // A cell switched off while it waits has to release the shared flag, or Press would do nothing
    // on the other cells.
    if (m_listening) Stop();
    FButton::OnDisable();
}

void BindingButton::Update() {
    FButton::Update();
    if (!m_listening) return;
    if (Input::GetKeyDown(KeyCode::Escape)) {
        Stop();
        return;
    }
    ControlBindings table = DeviceControls::Bindings();
    bool changed = false;
    if (Input::GetKeyDown(KeyCode::Backspace) || Input::GetKeyDown(KeyCode::Delete)) {
        if (pad)
            table.BindPad(action, slot, ControlBindings::NO_PAD);
        else
            table.BindKey(action, slot, KeyCode::None);
        changed = true;
    } else if (pad) {
        for (int p = 0; p < Input::gamepadCount() && !changed; ++p)
            for (int button = 0; button < Gamepad::BUTTON_COUNT && !changed; ++button)
                if (Input::GetGamepad(p).GetButtonDown(static_cast<GamepadButton>(button))) {
                    table.BindPad(action, slot, static_cast<GamepadButton>(button));
                    changed = true;
                }
    } else {
        // Escape, Backspace and Delete were handled above and cannot be bound as keys. If two keys
        // go down in one frame, the lower code wins.
        for (int k = 1; k < KEY_CODE_COUNT && !changed; ++k)
            if (Input::GetKeyDown(static_cast<KeyCode>(k))) {
                table.BindKey(action, slot, static_cast<KeyCode>(k));
                changed = true;
            }
    }
    if (!changed) return;
    // Stored before Stop, whose Refresh reads the label back from this table.
    DeviceControls::SetBindings(table);
    Stop();
    if (onChanged) onChanged();
}

} // namespace zorbel
