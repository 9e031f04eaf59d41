#pragma once

#include "engine/ui/MoveDirection.h"

namespace zorbel {

/// A focused component that wants the arrows for itself (a slider takes the arrows along its track).
class IMoveHandler {
public:
    virtual ~IMoveHandler() = default;
    /// True when the move was used; otherwise the focus moves on to the next control that way.
    virtual bool OnMove(MoveDirection direction) = 0;
};

} // namespace zorbel
