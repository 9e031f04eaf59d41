#include "rider/RiderProgress.h"

#include "engine/Installed.h"

namespace zorbel {

void RiderProgress::Install(RiderProgress* progress) {
    Installed<RiderProgress, FixedRiderProgress>::Install(progress);
}

RiderProgress& RiderProgress::Current() {
    return Installed<RiderProgress, FixedRiderProgress>::Current();
}

FixedRiderProgress& RiderProgress::StandIn() {
    return Installed<RiderProgress, FixedRiderProgress>::standIn();
}

} // namespace zorbel
