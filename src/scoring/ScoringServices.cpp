/*
 * Holds the one service that scoring calls; it is not owned, so uninstall it before destroying it.
 */
#include "scoring/ScoringServices.h"

namespace zorbel {

namespace {
ScoringServices* s_installed = nullptr;
} // namespace

void ScoringServices::Install(ScoringServices* services) {
    s_installed = services;
}

ScoringServices& ScoringServices::Current() {
    if (s_installed) return *s_installed;
    static FixedScoringServices standIn;
    return standIn;
}

} // namespace zorbel
