#include "rider/RiderProgress.h"

namespace zorbel {

namespace {
FixedRiderProgress& StandIn() {
    static FixedRiderProgress progress;
    return progress;
}
RiderProgress* s_installed = nullptr;
} // namespace

void RiderProgress::Install(RiderProgress* progress) {
    s_installed = progress;
}

RiderProgress& RiderProgress::Current() {
    return s_installed ? *s_installed : StandIn();
}

} // namespace zorbel
