#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace zorbel {

/// Keeps a service's button honest: it works only while its service is there and ready, and its caption
/// says why not otherwise ("UNAVAILABLE" with no service on this machine, or what is missing), so a press
/// never does nothing silently. Checked every frame; written only on a change.
class ServiceAvailability : public Component {
public:
    Ref<Selectable> button;
    Ref<Text> caption;
    /// The service is on this machine.
    std::function<bool()> present;
    /// It can serve now (signed in, a card ready, ...); always when empty.
    std::function<bool()> ready;
    std::string label; // shown while it works
    /// The label while it works, when it changes with the service's state (signed in or not).
    std::function<std::string()> liveLabel;
    std::string absentLabel; // no service
    std::string waitLabel;   // present but not ready

    /// What the button says now: its label, the absent label or the wait label.
    const std::string& shown() const { return m_shown; }
    void Refresh();

    void Start() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    static constexpr float MIN_SCALE = 0.55f;
    int m_state = -1;
    std::string m_shown;
    float m_fontSize = 0.0f; // the caption's own size, before any fitting
};

} // namespace zorbel
