/*
 * Routes installing, finding and standing in for the scoring services through one Installed slot,
 * so the three calls agree on which object serves.
 */
#include "scoring/ScoringServices.h"

#include "engine/Installed.h"

namespace zorbel {

void ScoringServices::Install(ScoringServices* services) {
    Installed<ScoringServices, FixedScoringServices>::Install(services);
}

ScoringServices& ScoringServices::Current() {
    return Installed<ScoringServices, FixedScoringServices>::Current();
}

FixedScoringServices& ScoringServices::StandIn() {
    return Installed<ScoringServices, FixedScoringServices>::standIn();
}

} // namespace zorbel
