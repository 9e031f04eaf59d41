#include "flow/PreRaceShop.h"

#include "engine/Installed.h"

namespace zorbel {

void PreRaceShop::Install(PreRaceShop* shop) {
    Installed<PreRaceShop, PreRaceShopStandIn>::Install(shop);
}

PreRaceShop& PreRaceShop::Current() {
    return Installed<PreRaceShop, PreRaceShopStandIn>::Current();
}

PreRaceShopStandIn& PreRaceShop::StandIn() {
    return Installed<PreRaceShop, PreRaceShopStandIn>::standIn();
}

} // namespace zorbel
