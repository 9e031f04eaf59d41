#pragma once

#include <string>

#include "engine/Component.h"

namespace zorbel {

/// Puts the renderers of its object (its mesh renderer, and its particle renderer, which draws trails) on a
/// named sorting layer with an order within it, at start: effects that must draw over or under the rest.
class SortingLayerSelector : public Component {
public:
    std::string sortingLayer = "Default";
    int sortingLayerOrder = 0;

    void Start() override;
};

} // namespace zorbel
