#pragma once

#include "engine/Component.h"

namespace zorbel {

/// The finish line: the rider crossing it wins the race (GameWin, then LevelDone), once.
class LevelDoneTriger : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    bool crossed() const { return m_crossed; }

private:
    bool m_crossed = false;
};

} // namespace zorbel
