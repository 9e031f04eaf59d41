#pragma once

#include <string>

#include "engine/Component.h"

namespace zorbel {

/// The race's event sounds: each pickup, the wheelie and the finish post their audio event on this object
/// when the bus announces them. Lives with the race scene. A race starts with the player's own volumes
/// whatever the last race's pages left muted; when it ends the effects and the menu music are unmuted.
class InGameAudio : public Component {
public:
    std::string audioItemCoin = "pickup_coin";
    std::string audioItemMine = "pickup_mine";
    std::string audioItemNitro = "pickup_nitro";
    std::string audioItemJump = "pickup_jump";
    std::string audioItemShield = "pickup_shield";
    std::string audioItemHealth = "pickup_health";
    std::string audioItemBoost = "pickup_boost";
    std::string audioWheelie = "rider_wheelie";
    std::string audioZiummm = "race_finish";

    void Awake() override;
    void OnDestroy() override;

private:
    void Post(const std::string& event);
    void OnCoin(int value);
    void OnMine(float damage);
    void OnNitro(float charge);
    void OnJump(float value);
    void OnShield();
    void OnHealth();
    void OnBoost();
    void OnWheelie();
    void OnLevelDone();
};

} // namespace zorbel
