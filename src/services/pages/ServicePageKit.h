#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

namespace zorbel {

class GameObject;
class Image;
class PageButton;
class Transform;

/// The pieces the services' pages are built from, in the style of the game's menus (the UI gallery): a
/// canvas over the game with a dimmed backdrop that takes every touch, panels with gold titles, pill buttons
/// and scrolling lists.
class ServicePageKit {
public:
    ServicePageKit() = delete;

    static constexpr Color GOLD{1.0f, 0.86f, 0.3f, 1.0f};
    static constexpr Color SOFT{0.78f, 0.84f, 1.0f, 1.0f};
    static constexpr Color INK{0.12f, 0.12f, 0.3f, 1.0f};

    static constexpr int PAGE_ORDER = 50;
    static constexpr int CARD_ORDER = 60;

    /// A canvas drawn above the game's own (`order`), with a backdrop that dims what is under it and stops
    /// touches reaching it. Returns the canvas object.
    static GameObject* Overlay(const std::string& name, int order, float dim = 0.72f);
    /// A panel centred on `parent`, `size` big, with `title` on top; returns the panel.
    static Transform* Panel(Transform* parent, const std::string& title, Vector2 size);
    /// A pill button ("green", "orange", "blue", "red") anchored at `anchor`, its centre `position` from it.
    static PageButton* Button(Transform* parent, const std::string& label, const std::string& hue,
                              Vector2 anchor, Vector2 position, Vector2 size, std::function<void()> onPress);
    static Text* Label(Transform* parent, const std::string& text, float size, Vector2 anchor,
                       Vector2 position, Vector2 box, TextAnchor alignment = TextAnchor::MiddleLeft,
                       const Color& color = Color::white, float outline = 0.0f);
    /// A vertical scrolling list filling `parent` less the margins; returns the content, whose children are
    /// laid out in rows `rowHeight` tall.
    static Transform* List(Transform* parent, float side, float top, float bottom, float rowHeight);
    /// Removes every child of `content` (a list being refilled).
    static void Clear(Transform* content);

    /// A count with "." between thousands (12.345).
    static std::string Count(std::int64_t n);
    /// A date as year-month-day in local time, from seconds since 1970.
    static std::string Date(std::int64_t unixSeconds);
};

} // namespace zorbel
