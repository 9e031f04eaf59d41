#pragma once

namespace zorbel {

class Garage;
class HelmetManager;

/// Lays the garage's page out in code over the stand: the way back, the motorcycle's name and figures, the
/// arrows, the main button with the skull badge, the coins and skulls, the shop with its five tabs, and the
/// question a tap on the stand asks before it buys.
class GaragePage {
public:
    GaragePage() = delete;

    /// The page, with the helmets of `helmets` in its shop (helmet 0, none, first).
    static Garage* Build(const HelmetManager& helmets);
};

} // namespace zorbel
