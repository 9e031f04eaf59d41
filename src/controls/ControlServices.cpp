/*
 * Passes each static call to the same Installed instantiation, so the type arguments must stay
 * identical in all three.
 */
#include "controls/ControlServices.h"

#include "engine/Installed.h"

namespace zorbel {

void ControlServices::Install(ControlServices* services) {
    Installed<ControlServices, FixedControlServices>::Install(services);
}

ControlServices& ControlServices::Current() {
    return Installed<ControlServices, FixedControlServices>::Current();
}

FixedControlServices& ControlServices::StandIn() {
    return Installed<ControlServices, FixedControlServices>::standIn();
}

} // namespace zorbel
