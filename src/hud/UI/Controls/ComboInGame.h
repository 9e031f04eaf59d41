#pragma once

#include <string>

#include "hud/RiderLink.h"
#include "scoring/Stats.h"
#include "ui/text/AtlasTextControl.h"

namespace zorbel::UI::Controls {

/// The run's combos against the level's combo goal ("12/25").
class ComboInGame : public AtlasTextControl<int> {
public:
    void OnEnable() override;
    void Update() override;

private:
    std::string m_objective;
    RiderLink<Stats> m_stats;
};

} // namespace zorbel::UI::Controls
