#pragma once

namespace zorbel {

/// A component that places its own element or its children (safe area, grids). The canvas calls it while it
/// walks the tree, before the element's graphics and children are laid out; it should write only what
/// changed, since every write marks the layout dirty.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void ApplyLayout() = 0;
};

} // namespace zorbel
