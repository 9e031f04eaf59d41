/*
 * Forwards to one holder, Installed, with the same two type arguments throughout, so Install and
 * Current deal with the same skins.
 */
#include "menus/garage/StandSkins.h"

#include "engine/Installed.h"
#include "menus/garage/ColourStandSkins.h"

namespace zorbel {

void StandSkins::Install(StandSkins* skins) {
    Installed<StandSkins, ColourStandSkins>::Install(skins);
}

StandSkins& StandSkins::Current() {
    return Installed<StandSkins, ColourStandSkins>::Current();
}

ColourStandSkins& StandSkins::StandIn() {
    return Installed<StandSkins, ColourStandSkins>::standIn();
}

} // namespace zorbel
