#pragma once

#include "engine/Delegate.h"

namespace zorbel {

class GameObject;

/// The traffic on the road as the overtake detection sees it: the active vehicles, in placement order, and
/// a notice when one goes back to its pool. A component in the race scene implements it (the spawner's
/// adapter in a race; a fixture in tests).
class ITrafficView {
public:
    virtual ~ITrafficView() = default;
    /// Number of vehicles on the road.
    virtual int Count() const = 0;
    /// The vehicle at that position (0 .. Count() - 1); null outside.
    virtual GameObject* Item(int index) const = 0;
    /// Fired with the vehicle each time one leaves the road for its pool.
    virtual Event<GameObject*>& OnRemove() = 0;
};

} // namespace zorbel
