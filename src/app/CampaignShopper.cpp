/*
 * Spends the record's money between races, first on a motorcycle and then on a power. One pass
 * over the tables finds both the motorcycle to buy now and the one to save for, and the second
 * sets how much must be left before a power is bought. Purchases change GamePrefs directly and are
 * saved at once.
 */
#include "app/CampaignShopper.h"

#include "progress/GamePrefs.h"

namespace zorbel {

namespace {

// Judged by the first engine entry alone; a motorcycle with no engine entries counts as 0 and is
// never bought.
float TopSpeed(const MotorcycleTable& m) {
    return m.engine.empty() ? 0.0f : m.engine.front().maxSpeed;
}

} // namespace

int CampaignShopper::Owned() {
    int owned = 0;
    for (int m = 0; m < MotorcycleTables::MOTORCYCLE_COUNT; ++m)
        owned += GamePrefs::IsShipAvailable(PlayerMotocycle(m)) ? 1 : 0;
    return owned;
}

std::vector<std::string> CampaignShopper::Shop() {
    std::vector<std::string> bought;
    // The garage's stand owns the first motorcycle from the start.
    GamePrefs::UnlockShip(PlayerMotocycle(0));
    const MotorcycleTable& ridden = m_tables.Motorcycle(static_cast<int32_t>(GamePrefs::SelectedShip()));
    const MotorcycleTable* best = nullptr;
    const MotorcycleTable* next = nullptr; // the next one it is saving for
    for (const MotorcycleTable& m : m_tables.motorcycles) {
        if (m.model == 0 || m.price <= 0 || GamePrefs::IsShipAvailable(PlayerMotocycle(m.model))) continue;
        // Compared with the selected motorcycle, not with the fastest one owned.
        if (TopSpeed(m) <= TopSpeed(ridden)) continue;
        const bool allowed = GamePrefs::Skulls() >= m.blockSkulls;
        const bool affordable = GamePrefs::Money() >= static_cast<std::uint64_t>(m.price);
        if (allowed && affordable && (!best || TopSpeed(m) > TopSpeed(*best))) best = &m;
        // The cheapest faster one, even if its skulls or price are still out of reach.
        if (!next || m.price < next->price) next = &m;
    }
    if (best) {
        const auto price = static_cast<std::uint64_t>(best->price);
        GamePrefs::SetMoney(GamePrefs::Money() - price);
        GamePrefs::UnlockShip(PlayerMotocycle(best->model));
        GamePrefs::SetSelectedShip(PlayerMotocycle(best->model));
        GamePrefs::SetAcumulatedMoney(GamePrefs::AcumulatedMoney() + price);
        GamePrefs::ForceSave();
        bought.push_back("motorcycle:" + best->name);
        // The purchase ends the saving for now, so only POWER_RESERVE is kept back below.
        next = nullptr;
    }
    // Rich: a nitro power in the first slot for the next race, once the next motorcycle is paid for too.
    const std::uint64_t keep = POWER_RESERVE + (next ? static_cast<std::uint64_t>(next->price) : 0);
    const int slot = GamePrefs::PRIMARY_BOOST;
    // With the next motorcycle at 5000 and a power at 400, this needs 6000 + 5000 + 400 = 11400
    // coins. The slot is filled to 3 uses at most, one per call.
    if (m_powerPrice > 0 && GamePrefs::Money() >= keep + static_cast<std::uint64_t>(m_powerPrice) &&
        GamePrefs::GetBoostCount(slot) < 3) {
        GamePrefs::SetMoney(GamePrefs::Money() - static_cast<std::uint64_t>(m_powerPrice));
        GamePrefs::SetBoostType(slot, BoostType::Nitro);
        GamePrefs::SetBoostCount(slot, GamePrefs::GetBoostCount(slot) + 1);
        GamePrefs::SetActiveBoost(slot, true);
        GamePrefs::SetAcumulatedMoney(GamePrefs::AcumulatedMoney() +
                                      static_cast<std::uint64_t>(m_powerPrice));
        GamePrefs::ForceSave();
        bought.push_back("power");
    }
    return bought;
}

} // namespace zorbel
