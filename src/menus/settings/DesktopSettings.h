#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "controls/ControlBindings.h"

namespace zorbel {

/// The settings a desktop player expects beyond the game's own: fullscreen or a window and its size,
/// vertical sync, and the race's keys and pad buttons. Kept as one JSON text under KEY in the key-value
/// store, on this machine only: a cloud save brought to another computer does not resize its window.
struct DesktopSettings {
    static constexpr const char* KEY = "desktop_settings";

    bool fullscreen = false;
    int width = 1280;
    int height = 720;
    /// 0 off, 1 on, 2 adaptive.
    int vsync = 1;
    /// Frames a second at most while the game's frame rate is free (0: no cap).
    int frameCap = 60;
    ControlBindings bindings = ControlBindings::Defaults();

    /// The window sizes the settings page offers, smallest first.
    static const std::vector<std::pair<int, int>>& WindowSizes();
    /// The frame caps it offers, 0 (none) last.
    static const std::vector<int>& FrameCaps();

    std::string ToJson() const;
    /// Reads a stored text; each field that is missing keeps its default, each bad one too, with a line in
    /// `errors` ("desktop_settings: <field>: <reason>").
    static DesktopSettings FromJson(std::string_view text, std::vector<std::string>* errors = nullptr);
    /// The stored settings (the defaults when there are none; bad fields are logged and defaulted).
    static DesktopSettings Load();
    /// False (logged) when they could not be stored.
    bool Save() const;

    friend bool operator==(const DesktopSettings&, const DesktopSettings&) = default;
};

} // namespace zorbel
