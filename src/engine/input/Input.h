#pragma once

#include "engine/input/Gamepad.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace zorbel {

/// The game's way to read the player: keys, mouse, fingers, pads, tilt and the back key.
///
/// Reads the current engine's InputState (see InputSystem). Outside any engine it reads an idle state that
/// nothing feeds. Presses and releases ("Down"/"Up") are true in the frame of the change only; the main loop
/// marks frames with `Input::BeginFrame(dt)` before pumping events. Positions are pixels, y up from
/// the bottom-left corner.
class Input {
public:
    /// The state behind the facade, for the platform layer that feeds it and for the main loop; needs a
    /// running engine.
    static InputState& state();
    /// What the queries read: the engine's state, or an idle one that nothing feeds when no engine runs.
    static const InputState& reading();
    /// Starts a frame: call once per frame before pumping that frame's events (see InputState::BeginFrame).
    static void BeginFrame(float deltaSeconds) { state().BeginFrame(deltaSeconds); }

    static bool GetKey(KeyCode key) { return reading().GetKey(key); }
    static bool GetKeyDown(KeyCode key) { return reading().GetKeyDown(key); }
    static bool GetKeyUp(KeyCode key) { return reading().GetKeyUp(key); }
    static bool anyKey() { return reading().anyKey(); }
    static bool anyKeyDown() { return reading().anyKeyDown(); }
    /// The back key went down this frame: Escape, the device's back key or a pad's B button.
    static bool GetBackKeyDown() { return reading().GetBackKeyDown(); }

    static Vector2 mousePosition() { return reading().mousePosition(); }
    /// Button 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button) { return reading().GetMouseButton(button); }
    static bool GetMouseButtonDown(int button) { return reading().GetMouseButtonDown(button); }
    static bool GetMouseButtonUp(int button) { return reading().GetMouseButtonUp(button); }
    /// The wheel's turn this frame, in notches (y positive away from the player).
    static Vector2 mouseScrollDelta() { return reading().mouseScrollDelta(); }

    static int touchCount() { return reading().touchCount(); }
    static Touch GetTouch(int index) { return reading().GetTouch(index); }
    static bool touchSupported() { return reading().touchSupported(); }
    /// With no touch screen the left mouse button acts as finger 0 (on by default).
    static bool simulateMouseWithTouches() { return reading().simulateMouseWithTouches(); }
    static void SetSimulateMouseWithTouches(bool on) { state().SetSimulateMouseWithTouches(on); }

    static int gamepadCount() { return reading().gamepadCount(); }
    static const Gamepad& GetGamepad(int index) { return reading().GetGamepad(index); }

    /// The device's acceleration in g; x is the left-right tilt of a phone held in landscape.
    static Vector3 acceleration() { return reading().acceleration(); }
    /// Without a sensor, make tilt up from the arrow keys, A/D or a pad's stick (on by default).
    static void SetAccelerometerEmulation(bool on) { state().SetAccelerometerEmulation(on); }
    static bool accelerometerEmulation() { return reading().accelerometerEmulation(); }
};

} // namespace zorbel
