#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "rider/IPLayerNitroBoost.h"
#include "rider/IPlayerNitro.h"
#include "rider/IPlayerNitroSpeed.h"
#include "rider/IPlayerSound.h"
#include "rider/NitroElement.h"
#include "rider/RiderPart.h"

namespace zorbel {

/// The rider's nitro: its upgrade table, read by the speed model and by the controls' nitro gauge, and the
/// nitro sound, which the nitro and the nitro power share.
class PlayerNitro : public Component,
                    public IPlayerNitroSpeed,
                    public IPlayerNitro,
                    public IPLayerNitroBoost {
public:
    /// The nitro upgrade table, indexed by the saved nitro level.
    std::vector<NitroElement> upgrades;

    int32_t Index() const { return m_index; }
    /// Picks the upgrade row; a row outside `upgrades` is logged and the nearest real row is taken.
    void SetIndex(int32_t index);

    // The current row as stored (zero for an empty table), but MaxSpeed, which is scaled.
    float Acceleration() const override { return Row().acceleration; }
    float MaxSpeed() const override;
    float Deceleration() const override { return Row().deceleration; }
    float ChargeTime() const { return Row().chargeTime; }
    /// Seconds in which a full nitro gauge empties.
    float DischargeTime() const { return Row().dischargeTime; }

    /// The nitro input: true plays the nitro sound, false stops it.
    void SetNitro(bool value) override;
    /// The nitro power's input: the same sound, so releasing either stops it.
    void SetNitroBoost(bool value) override;

    void Start() override;

private:
    const NitroElement& Row() const;
    void Sound(bool on);

    int32_t m_index = 0;
    RiderPart<IPlayerSound> m_sound;
    bool m_partsFound = false;
};

} // namespace zorbel
