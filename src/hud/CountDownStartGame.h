#pragma once

#include "engine/Component.h"

namespace zorbel {

/// The start countdown page ("Count Down"): the race waits in CountDown from the page's creation, and as
/// soon as the status is anything else the page asks the level flow to take it away.
class CountDownStartGame : public Component {
public:
    void Awake() override;
    void Update() override;

private:
    bool m_unloadAsked = false;
};

} // namespace zorbel
