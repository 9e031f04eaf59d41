#pragma once

namespace zorbel {

/// A key of the keyboard, by its place on a US layout (so A/D steer from the same keys on any layout).
/// `Back` is the device's back key (Android), which the game treats like Escape.
// clang-format off
enum class KeyCode {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Minus, Equals, Comma, Period, Slash, KeypadEnter,
    Back,
    Count
};
// clang-format on

/// Number of key codes, for tables indexed by key.
inline constexpr int KEY_CODE_COUNT = static_cast<int>(KeyCode::Count);

} // namespace zorbel
