#pragma once

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Routine.h"

namespace zorbel {

/// The rest detector of the rider's model thrown at death: a second after it starts it watches the body on
/// its object, and the first frame the body moves slower than REST_SPEED it freezes the body and raises
/// onRest, once.
class ModelRest : public Component {
public:
    static constexpr float DELAY = 1.0f;
    static constexpr float REST_SPEED = 0.5f;

    Event<> onRest;

    bool watching() const { return m_watching; }

    void Start() override;
    void Update() override;

private:
    Routine BeginWatching();
    bool m_watching = false;
};

} // namespace zorbel
