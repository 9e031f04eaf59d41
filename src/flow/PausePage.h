#pragma once

#include "engine/Component.h"
#include "engine/ContextValue.h"

namespace zorbel {

/// The pause page ("Pause"): holds the race's sounds and music while it shows, and gives the race back when
/// it is closed. Only its own closing resumes the race: a page swept away by a scene change (a restart, the
/// level map, a game over) or replaced by a fresh copy leaves the status alone.
class Pause : public Component {
public:
    static constexpr InstanceSlot<Pause> instance{};

    /// The page is closing to resume the race (the return button, the back key).
    void MarkClosing() { m_closing = true; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool m_closing = false;
};

} // namespace zorbel
