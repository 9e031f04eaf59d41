#pragma once

#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "hud/RiderLink.h"
#include "rider/PlayerWilly.h"
#include "ui/UI/BarControl.h"

namespace zorbel::UI::Controls {

/// The wheelie's lift as a bar with its empty background, both shown only while a wheelie is up.
class WheelieBar : public BarControl {
public:
    Ref<Image> emptyBar;

    bool isActive() const { return m_isActive; }

    void Start() override;
    void Update() override;

private:
    void Show(bool on);

    bool m_isActive = true;
    RiderLink<PlayerWilly> m_willy;
};

} // namespace zorbel::UI::Controls
