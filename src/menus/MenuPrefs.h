#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zorbel {

class GameObject;

/// The plain key-value entries the menus keep ("application_opens", "RATE_SHOW", ...) and the click sound
/// every menu button makes. Without a store the entries read as their defaults and writes are logged.
class MenuPrefs {
public:
    MenuPrefs() = delete;

    /// The sound a menu button makes.
    static constexpr const char* CLICK = "ui_click";

    static std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0);
    /// False (logged) when there is no store or the write did not reach the disk.
    static bool SetInt(std::string_view key, std::int32_t value);
    static std::string GetString(std::string_view key);
    static bool SetString(std::string_view key, std::string_view value);
    /// Posts a menu sound (`event`, or the click when empty) on `object`.
    static void Click(GameObject* object, std::string_view event = CLICK);
};

} // namespace zorbel
