#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zorbel {

class GarageItemButton;
class Transform;

/// The shop's item tiles, built in code: a framed tile tinted by its state, the item's picture, its name,
/// the price tag, the buy control, the badge of the worn item.
class GarageTiles {
public:
    GarageTiles() = delete;

    static constexpr float WIDTH = 190.0f;
    static constexpr float HEIGHT = 256.0f;
    static constexpr int COLUMNS = 4;

    /// Where tile `index` of a grid sits under its tab (anchored at the tab's top).
    static Vector2 GridPosition(int index);

    /// Makes the tile's parts around `button` (already on the tile's object) and wires them to it; returns
    /// the picture, for the caller to fill.
    static Image* Dress(GarageItemButton* button, const std::string& title);

    /// A tile of button type B at `position` under `parent`.
    template <typename B>
    static B* Make(Transform* parent, const std::string& name, Vector2 position, const std::string& title) {
        B* button = Frame(parent, name, position)->template AddComponent<B>();
        Dress(button, title);
        return button;
    }

private:
    static GameObject* Frame(Transform* parent, const std::string& name, Vector2 position);
};

} // namespace zorbel
