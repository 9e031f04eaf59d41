#pragma once

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zorbel {

class RectTransform;

/// Shorthands for building pages in code: a canvas with its scaler and event system, images, labels and
/// plain groups placed by anchor, position and size. Objects are made in the current build scope.
class UiFactory {
public:
    UiFactory() = delete;

    /// A screen canvas scaled from `referenceResolution` (matching height by default), with an event system
    /// when the scene has none yet.
    static GameObject* CreateCanvas(const std::string& name, Vector2 referenceResolution = {1920, 1080},
                                    float matchWidthOrHeight = 1.0f, int sortingOrder = 0);
    /// An empty element under `parent`, anchored and pivoted at `anchor`, `position` from it, `size` big.
    static GameObject* CreateElement(const std::string& name, Transform* parent, Vector2 anchor,
                                     Vector2 position, Vector2 size);
    /// An element stretched over its parent with `inset` free on each side.
    static GameObject* CreateStretched(const std::string& name, Transform* parent, float inset = 0.0f);
    /// A vertical scrolling grid over `parent`, inset by `offsetMin` (left, bottom) and `offsetMax` (right,
    /// top, negative inwards): the masked viewport that catches drags between the cells, and the content it
    /// scrolls, laid out `columns` wide in cells of `cell` with `spacing` and `padding`, as tall as its
    /// cells. Returns the content; the cells are its children.
    static GameObject* CreateScrollGrid(Transform* parent, Vector2 offsetMin, Vector2 offsetMax, Vector2 cell,
                                        Vector2 spacing, Vector4 padding, int columns);
    /// An image from the game's UI atlas (`sprite` by name; sliced when the sprite has a border).
    static Image* CreateImage(const std::string& name, Transform* parent, const std::string& sprite,
                              Vector2 anchor, Vector2 position, Vector2 size,
                              const Color& color = Color::white);
    /// A label in the default font.
    static Text* CreateText(const std::string& name, Transform* parent, const std::string& text,
                            float fontSize, Vector2 anchor, Vector2 position, Vector2 size,
                            TextAnchor alignment = TextAnchor::MiddleCenter,
                            const Color& color = Color::white, float outline = 0.0f);
    static RectTransform* Rect(GameObject* go);
};

} // namespace zorbel
