#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace zorbel {

/// A game-over page ("Game Over Time", "Game Over Health"): the race stands still behind it; its buttons
/// restart the level, go to the level map or home. An in-between video may show first.
class GameOver : public Component {
public:
    static constexpr float DELAY_ADDS = 1.0f;

    /// The buttons answer once the in-between moment has passed.
    bool ready() const { return m_ready; }

    void Awake() override;
    void Start() override;

private:
    Routine AfterVideo();
    bool m_ready = false;
};

} // namespace zorbel
