/*
 * Translates SDL events into the events InputState takes: Handle switches on the event type,
 * converts codes, axis values and positions, and passes the result to m_state.Feed. Open starts
 * the controller and sensor subsystems; Close undoes that and feeds a removal for each pad still
 * listed. m_controllers holds the pads opened here under SDL's instance id, and button or axis
 * events from other pads are dropped. Positions are computed from the stored window size, so it
 * has to follow the real window.
 */
#include "engine/sdl/SdlInput.h"

#include <algorithm>
#include <array>

#include "engine/Log.h"

namespace zorbel {

namespace {

struct KeyMapping {
    SDL_Scancode scancode;
    KeyCode key;
};

// Holds just the keys that ToKeyCode can't work out by offset; letters, digits and F1 to F12 are
// handled there. A key in neither place becomes KeyCode::None and is never fed.
constexpr std::array KEY_MAP{
    KeyMapping{SDL_SCANCODE_SPACE, KeyCode::Space},
    KeyMapping{SDL_SCANCODE_RETURN, KeyCode::Return},
    KeyMapping{SDL_SCANCODE_ESCAPE, KeyCode::Escape},
    KeyMapping{SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
    KeyMapping{SDL_SCANCODE_TAB, KeyCode::Tab},
    KeyMapping{SDL_SCANCODE_DELETE, KeyCode::Delete},
    KeyMapping{SDL_SCANCODE_INSERT, KeyCode::Insert},
    KeyMapping{SDL_SCANCODE_HOME, KeyCode::Home},
    KeyMapping{SDL_SCANCODE_END, KeyCode::End},
    KeyMapping{SDL_SCANCODE_PAGEUP, KeyCode::PageUp},
    KeyMapping{SDL_SCANCODE_PAGEDOWN, KeyCode::PageDown},
    KeyMapping{SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
    KeyMapping{SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
    KeyMapping{SDL_SCANCODE_LCTRL, KeyCode::LeftControl},
    KeyMapping{SDL_SCANCODE_RCTRL, KeyCode::RightControl},
    KeyMapping{SDL_SCANCODE_LALT, KeyCode::LeftAlt},
    KeyMapping{SDL_SCANCODE_RALT, KeyCode::RightAlt},
    KeyMapping{SDL_SCANCODE_UP, KeyCode::UpArrow},
    KeyMapping{SDL_SCANCODE_DOWN, KeyCode::DownArrow},
    KeyMapping{SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
    KeyMapping{SDL_SCANCODE_RIGHT, KeyCode::RightArrow},
    KeyMapping{SDL_SCANCODE_MINUS, KeyCode::Minus},
    KeyMapping{SDL_SCANCODE_EQUALS, KeyCode::Equals},
    KeyMapping{SDL_SCANCODE_COMMA, KeyCode::Comma},
    KeyMapping{SDL_SCANCODE_PERIOD, KeyCode::Period},
    KeyMapping{SDL_SCANCODE_SLASH, KeyCode::Slash},
    KeyMapping{SDL_SCANCODE_KP_ENTER, KeyCode::KeypadEnter},
    KeyMapping{SDL_SCANCODE_AC_BACK, KeyCode::Back},
};

// A button left out of this table is dropped by Handle. The array type is deduced from the
// entries, so every pair needs the same two types.
constexpr std::array BUTTON_MAP{
    std::pair{SDL_CONTROLLER_BUTTON_A, GamepadButton::A},
    std::pair{SDL_CONTROLLER_BUTTON_B, GamepadButton::B},
    std::pair{SDL_CONTROLLER_BUTTON_X, GamepadButton::X},
    std::pair{SDL_CONTROLLER_BUTTON_Y, GamepadButton::Y},
    std::pair{SDL_CONTROLLER_BUTTON_BACK, GamepadButton::Back},
    std::pair{SDL_CONTROLLER_BUTTON_GUIDE, GamepadButton::Guide},
    std::pair{SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
    std::pair{SDL_CONTROLLER_BUTTON_LEFTSTICK, GamepadButton::LeftStick},
    std::pair{SDL_CONTROLLER_BUTTON_RIGHTSTICK, GamepadButton::RightStick},
    std::pair{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
    std::pair{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
    std::pair{SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadButton::DpadUp},
    std::pair{SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadButton::DpadDown},
    std::pair{SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::DpadLeft},
    std::pair{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadButton::DpadRight},
};

// Covers all six axes below SDL_CONTROLLER_AXIS_MAX, which is why Handle needs only a range check
// before Lookup.
constexpr std::array AXIS_MAP{
    std::pair{SDL_CONTROLLER_AXIS_LEFTX, GamepadAxis::LeftX},
    std::pair{SDL_CONTROLLER_AXIS_LEFTY, GamepadAxis::LeftY},
    std::pair{SDL_CONTROLLER_AXIS_RIGHTX, GamepadAxis::RightX},
    std::pair{SDL_CONTROLLER_AXIS_RIGHTY, GamepadAxis::RightY},
    std::pair{SDL_CONTROLLER_AXIS_TRIGGERLEFT, GamepadAxis::LeftTrigger},
    std::pair{SDL_CONTROLLER_AXIS_TRIGGERRIGHT, GamepadAxis::RightTrigger},
};

constexpr Uint32 SUBSYSTEMS = SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR;

// Falls back to the first entry when nothing matches, so callers must check beforehand: an
// unlisted button would come out as GamepadButton::A.
template <typename Map, typename From>
auto Lookup(const Map& map, From from) -> decltype(map[0].second) {
    for (const auto& [sdl, ours] : map)
        if (sdl == from) return ours;
    return map[0].second;
}

} // namespace

bool SdlInput::Open() {
    // SDL counts subsystem starts, so a second start here would need a second quit that Close
    // doesn't make.
    if (m_open) return true;
    if (SDL_InitSubSystem(SUBSYSTEMS) != 0) {
        Log::Error(Log::Cat("Input: could not start game controllers and sensors: ", SDL_GetError()));
        return false;
    }
    m_open = true;
    // Pads already plugged in arrive as device-added events; sensors have no such events, so look now.
    for (int i = 0, n = SDL_NumSensors(); i < n && !m_sensor; ++i) {
        // The loop ends at the first accelerometer that opens; one that fails is logged and the
        // next sensor is tried. Having none doesn't make Open fail.
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        m_sensor = SDL_SensorOpen(i);
        if (!m_sensor) Log::Warning(Log::Cat("Input: could not open the accelerometer: ", SDL_GetError()));
    }
    m_state.Feed(AccelerometerAvailableEvent{m_sensor != nullptr});
    return true;
}

void SdlInput::Close() {
    // After SDL_Quit the handles are already freed: forget them instead of closing them again.
    const bool controllersAlive = SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0;
    const bool sensorsAlive = SDL_WasInit(SDL_INIT_SENSOR) != 0;
    // Both branches shorten the list by one, so the loop ends. ControllerRemoved closes the pad,
    // erases its entry and feeds the removal; the other branch does the same without touching the
    // freed handle.
    while (!m_controllers.empty()) {
        if (controllersAlive) {
            ControllerRemoved(m_controllers.back().first);
        } else {
            m_state.Feed(GamepadRemovedEvent{m_controllers.back().first});
            m_controllers.pop_back();
        }
    }
    if (m_sensor) {
        if (sensorsAlive) SDL_SensorClose(m_sensor);
        m_sensor = nullptr;
        m_state.Feed(AccelerometerAvailableEvent{false});
    }
    // Balances the one start made by Open. The m_open test makes a repeated Close harmless, such
    // as an explicit call followed by the destructor's.
    if (m_open && controllersAlive) SDL_QuitSubSystem(SUBSYSTEMS);
    m_open = false;
}

void SdlInput::SetWindowSize(int width, int height) {
    // A bad size leaves the last good one in use; with a height of 0 every finger would land on y
    // 0 and flipped mouse positions would turn negative.
    if (width <= 0 || height <= 0) {
        Log::Warning(Log::Cat("Input: ignored window size ", width, "x", height));
        return;
    }
    m_width = width;
    m_height = height;
}

// Scancodes name places on the keyboard, not the letters printed there. The runs are mapped by
// offset, so KeyCode must keep A to Z, Alpha1 to Alpha9 and F1 to F12 consecutive: SDL_SCANCODE_C
// is 2 past SDL_SCANCODE_A and gives KeyCode::A + 2.
KeyCode SdlInput::ToKeyCode(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (scancode - SDL_SCANCODE_A));
    // SDL orders the digit row 1..9 then 0.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (scancode - SDL_SCANCODE_1));
    // Needs its own case: the offset formula would put 0 nine steps after Alpha1, just past
    // Alpha9.
    if (scancode == SDL_SCANCODE_0) return KeyCode::Alpha0;
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (scancode - SDL_SCANCODE_F1));
    for (const KeyMapping& m : KEY_MAP)
        if (m.scancode == scancode) return m.key;
    return KeyCode::None;
}

float SdlInput::ToAxisValue(SDL_GameControllerAxis axis, Sint16 value) {
    // The negative side reaches one step further than the positive: -32768 / 32767 is slightly
    // below -1, and the clamp brings it back to -1.
    const float v = Mathf::Clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
    switch (axis) {
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        return Mathf::Clamp01(v);
    case SDL_CONTROLLER_AXIS_LEFTY:
    case SDL_CONTROLLER_AXIS_RIGHTY:
        // A stick pushed fully up reads -32768, is clamped to -1 and leaves here as 1.
        return -v; // SDL counts down as positive
    default:
        return v;
    }
}

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // A held key makes SDL send further key-down events; only the first press goes through.
        if (event.key.repeat) return;
        const KeyCode key = ToKeyCode(event.key.keysym.scancode);
        if (key != KeyCode::None) m_state.Feed(KeyEvent{key, event.type == SDL_KEYDOWN});
        return;
    }
    case SDL_MOUSEMOTION:
        // The second value marks motion that SDL made up from a touch, so the state can tell it
        // from a real mouse.
        m_state.Feed(
            MouseMoveEvent{FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)),
                           event.motion.which == SDL_TOUCH_MOUSEID});
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Stays -1 for other buttons, such as the side ones, which are then dropped.
        int button = -1;
        if (event.button.button == SDL_BUTTON_LEFT) button = 0;
        if (event.button.button == SDL_BUTTON_RIGHT) button = 1;
        if (event.button.button == SDL_BUTTON_MIDDLE) button = 2;
        if (button < 0) return;
        m_state.Feed(MouseButtonEvent{
            button, event.type == SDL_MOUSEBUTTONDOWN,
            FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)),
            event.button.which == SDL_TOUCH_MOUSEID});
        return;
    }
    case SDL_MOUSEWHEEL: {
        // With flipped ("natural") scrolling SDL reports the opposite sign; the factor undoes it,
        // so a flipped y of -1 is fed as 1.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        m_state.Feed(MouseWheelEvent{
            Vector2(static_cast<float>(event.wheel.x) * flip, static_cast<float>(event.wheel.y) * flip)});
        return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Fingers SDL makes up from the mouse are skipped: the state plays the mouse's finger itself.
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
        const FingerAction action = event.type == SDL_FINGERDOWN ? FingerAction::Down
                                    : event.type == SDL_FINGERUP ? FingerAction::Up
                                                                 : FingerAction::Move;
        // SDL gives fingers as 0 to 1 from the top left. In a 1280x720 window (0.25, 0.25) becomes
        // (320, 540).
        const Vector2 position(event.tfinger.x * static_cast<float>(m_width),
                               (1.0f - event.tfinger.y) * static_cast<float>(m_height));
        m_state.Feed(FingerEvent{static_cast<std::int64_t>(event.tfinger.fingerId), action, position});
        return;
    }
    // Here `which` is a device index, while in the removed, button and axis events it is the
    // instance id; the two must not be mixed.
    case SDL_CONTROLLERDEVICEADDED:
        ControllerAdded(event.cdevice.which);
        return;
    case SDL_CONTROLLERDEVICEREMOVED:
        ControllerRemoved(event.cdevice.which);
        return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const auto button = static_cast<SDL_GameControllerButton>(event.cbutton.button);
        // Checked first because Lookup can't report a miss.
        const bool mapped = std::any_of(BUTTON_MAP.begin(), BUTTON_MAP.end(),
                                        [&](const auto& m) { return m.first == button; });
        if (!mapped || !Known(event.cbutton.which)) return;
        m_state.Feed(GamepadButtonEvent{event.cbutton.which, Lookup(BUTTON_MAP, button),
                                        event.type == SDL_CONTROLLERBUTTONDOWN});
        return;
    }
    case SDL_CONTROLLERAXISMOTION: {
        const auto axis = static_cast<SDL_GameControllerAxis>(event.caxis.axis);
        if (axis < 0 || axis >= SDL_CONTROLLER_AXIS_MAX || !Known(event.caxis.which)) return;
        m_state.Feed(GamepadAxisEvent{event.caxis.which, Lookup(AXIS_MAP, axis),
                                      ToAxisValue(axis, event.caxis.value)});
        return;
    }
    case SDL_SENSORUPDATE:
        SensorReading(event.sensor);
        return;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            SetWindowSize(event.window.data1, event.window.data2);
        // Key releases may go to another window from now on, so the state has to hear of the loss
        // itself.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) m_state.Feed(FocusLostEvent{});
        return;
    default:
        return;
    }
}

// The device index is only good for opening the pad, so the pad is stored under its instance id,
// which stays the same while it is connected. Opening a pad twice yields the same handle with a
// higher reference count, so closing the duplicate leaves the stored one usable.
void SdlInput::ControllerAdded(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning(Log::Cat("Input: could not open game controller ", deviceIndex, ": ", SDL_GetError()));
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (Known(id)) { // SDL reports pads present at start-up once more; keep the one we have
        SDL_GameControllerClose(controller);
        return;
    }
    const char* name = SDL_GameControllerName(controller);
    m_controllers.emplace_back(id, controller);
    m_state.Feed(GamepadAddedEvent{id, name ? name : "Gamepad"});
    Log::Info(Log::Cat("Input: gamepad connected: ", name ? name : "Gamepad"));
}

void SdlInput::ControllerRemoved(SDL_JoystickID id) {
    auto it = std::find_if(m_controllers.begin(), m_controllers.end(),
                           [id](const auto& c) { return c.first == id; });
    // Reached for a pad that failed to open, or one already removed; nothing is fed then.
    if (it == m_controllers.end()) return;
    SDL_GameControllerClose(it->second);
    m_controllers.erase(it);
    m_state.Feed(GamepadRemovedEvent{id});
}

void SdlInput::SensorReading(const SDL_SensorEvent& e) {
    // Only opened sensors report, and we open accelerometers only; a gyroscope someone else opened is
    // skipped.
    if (SDL_Sensor* sensor = SDL_SensorFromInstanceID(e.which);
        sensor && SDL_SensorGetType(sensor) != SDL_SENSOR_ACCEL)
        return;
    // SDL reports the push that holds the device up (+y upright); the game wants the pull of gravity in g.
    const float x = -e.data[0] / SDL_STANDARD_GRAVITY;
    const float y = -e.data[1] / SDL_STANDARD_GRAVITY;
    const float z = -e.data[2] / SDL_STANDARD_GRAVITY;
    // In the device's own frame: upright and at rest, data[1] is about 9.81, so y is about -1,
    // pointing down.
    Vector3 screen(x, y, z);
    // Turns x and y counter-clockwise by quarter turns; z, which points out of the screen, stays.
    // With one turn, a phone whose top is to the left feels gravity as (-1, 0, 0), and {-y, x, z}
    // makes it (0, -1, 0), down on the screen.
    switch (m_sensorTurns) {
    case 1:
        screen = {-y, x, z};
        break;
    case 2:
        screen = {-x, -y, z};
        break;
    case 3:
        screen = {y, -x, z};
        break;
    default:
        break;
    }
    m_state.Feed(AccelerometerEvent{screen});
}

// Flips pixel rows, hence the extra 1: with a height of 720, row 0 becomes 719 and row 719 becomes
// 0.
Vector2 SdlInput::FromWindow(float x, float y) const {
    return {x, static_cast<float>(m_height) - 1.0f - y};
}

bool SdlInput::Known(SDL_JoystickID id) const {
    return std::any_of(m_controllers.begin(), m_controllers.end(),
                       [id](const auto& c) { return c.first == id; });
}

} // namespace zorbel
