#pragma once

#include <string>
#include <vector>

#include "rider/MotorcycleTables.h"

namespace zorbel {

/// The campaign's purchases between races, by the progress record's rules: the fastest motorcycle it can
/// afford and whose skulls it holds, and a power for the next race once it is rich. Kept in one place so it
/// can later press the garage's buttons instead.
class CampaignShopper {
public:
    /// Coins kept back, beyond the next motorcycle's price, before powers are bought.
    static constexpr std::uint64_t POWER_RESERVE = 6000;

    explicit CampaignShopper(MotorcycleTables tables, int powerPrice)
        : m_tables(std::move(tables)), m_powerPrice(powerPrice) {}

    /// Buys what the record can pay for now; returns what it bought, by name ("motorcycle:Arnold", "power").
    std::vector<std::string> Shop();
    /// Motorcycles the record owns.
    static int Owned();

private:
    MotorcycleTables m_tables;
    int m_powerPrice = 400;
};

} // namespace zorbel
