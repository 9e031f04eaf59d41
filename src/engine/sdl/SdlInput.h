#pragma once

#include <utility>
#include <vector>

#include <SDL.h>

#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"

namespace zorbel {

/// Turns SDL's keyboard, mouse, finger, game controller and sensor events into InputState events.
///
/// Needs no window: Open() starts SDL's game controller and sensor subsystems and opens the first
/// accelerometer, if the device has one. Mouse and finger positions are flipped to y up using the window
/// size the caller gives (and that resize events update).
class SdlInput {
public:
    explicit SdlInput(InputState& state) : m_state(state) {}
    ~SdlInput() { Close(); }
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// Starts the controller and sensor subsystems; false (logged) when SDL refuses.
    bool Open();
    /// Closes every pad and sensor and stops the subsystems Open started.
    void Close();
    bool isOpen() const { return m_open; }

    /// Window size in the units of SDL's mouse events, used to flip y and to scale fingers.
    void SetWindowSize(int width, int height);
    /// Quarter turns (counter-clockwise) from the device's natural frame to the screen's, so that the
    /// reported x is the screen's left-right tilt: 1 for a phone held in landscape with its top to the left.
    void SetSensorQuarterTurns(int turns) { m_sensorTurns = ((turns % 4) + 4) % 4; }

    /// Feeds one SDL event to the state; events that are not input are ignored.
    void Handle(const SDL_Event& event);

    /// The key at that place on the keyboard, or KeyCode::None.
    static KeyCode ToKeyCode(SDL_Scancode scancode);
    /// Converts an SDL controller axis reading (-32768..32767) to the state's range: sticks -1..1 with y up,
    /// triggers 0..1.
    static float ToAxisValue(SDL_GameControllerAxis axis, Sint16 value);

private:
    void ControllerAdded(int deviceIndex);
    void ControllerRemoved(SDL_JoystickID id);
    void SensorReading(const SDL_SensorEvent& e);
    Vector2 FromWindow(float x, float y) const;
    bool Known(SDL_JoystickID id) const;

    InputState& m_state;
    bool m_open = false;
    int m_width = 1280;
    int m_height = 720;
    int m_sensorTurns = 0;
    std::vector<std::pair<SDL_JoystickID, SDL_GameController*>> m_controllers;
    SDL_Sensor* m_sensor = nullptr;
};

} // namespace zorbel
