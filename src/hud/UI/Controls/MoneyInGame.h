#pragma once

#include <cstdint>
#include <string>

#include "hud/RiderLink.h"
#include "scoring/MoneyManager.h"
#include "ui/text/AtlasTextControl.h"

namespace zorbel::UI::Controls {

/// The run's coins against the level's coin goal ("40/120").
class MoneyInGame : public AtlasTextControl<std::uint32_t> {
public:
    /// A coin count no run reaches, so the first frame draws.
    static constexpr std::uint32_t UNSHOWN = 1000000;

    void OnEnable() override;
    void Update() override;

private:
    std::string m_objective;
    RiderLink<MoneyManager> m_money;
};

} // namespace zorbel::UI::Controls
