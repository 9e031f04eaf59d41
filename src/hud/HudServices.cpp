#include "hud/HudServices.h"

#include "engine/Installed.h"

namespace zorbel {

void HudServices::Install(HudServices* services) {
    Installed<HudServices, FixedHudServices>::Install(services);
}

HudServices& HudServices::Current() {
    return Installed<HudServices, FixedHudServices>::Current();
}

FixedHudServices& HudServices::StandIn() {
    return Installed<HudServices, FixedHudServices>::standIn();
}

} // namespace zorbel
