#pragma once

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Routine.h"

namespace zorbel {

/// Freezes a tumbling body once it has come to rest (the dead rider's model): a second after start it
/// watches the body, and the first frame its speed is below 0.5 m/s it freezes it and raises onStill.
class RigidbodyStill : public Component {
public:
    Event<> onStill;

    bool watching() const { return m_watching; }

    void Start() override;
    void Update() override;

private:
    Routine BeginWatching();
    bool m_watching = false;
};

} // namespace zorbel
