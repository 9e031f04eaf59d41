#pragma once

#include "engine/Component.h"

namespace zorbel {

/// The services' per-frame step, on the object that lives for the whole program: runs the answers waiting
/// in the main-loop queue, times out cloud requests left unanswered, and writes the games profile's
/// changes where a short stall does not matter (outside a race, at most once a second; when the window
/// loses the focus; at the end).
class ServicesPump : public Component {
public:
    static constexpr double FLUSH_PERIOD = 1.0;

    void Update() override;
    void OnApplicationFocus(bool focus) override;
    void OnDestroy() override;

    /// Writes the games profile's changes now.
    static void Flush();

private:
    double m_lastFlush = 0.0;
};

} // namespace zorbel
