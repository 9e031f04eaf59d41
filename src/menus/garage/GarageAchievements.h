#pragma once

#include <cstdint>

namespace zorbel {

/// The garage's achievements: the motorcycles owned (a step achievement, one step a motorcycle), the coins
/// spent in the garage, and the third helmet.
class GarageAchievements {
public:
    GarageAchievements() = delete;

    /// Spending beyond this many coins in the garage, all purchases together, earns its achievement.
    static constexpr std::uint64_t SPENDING_ABOVE = 149999;
    /// The helmet whose purchase earns its achievement.
    static constexpr int HELMET = 3;

    /// After a motorcycle is bought: the owned count and the spending.
    static void MotorcycleBought();
    /// After helmet `number` is bought.
    static void HelmetBought(int number);
    /// Motorcycles the record owns, of the ten.
    static int OwnedMotorcycles();
};

} // namespace zorbel
