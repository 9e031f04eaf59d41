#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/ContextValue.h"
#include "engine/Ref.h"
#include "menus/garage/LoadingSlotType.h"
#include "progress/BoostType.h"

namespace zorbel {

class Image;
class LoadingSlottBar;

/// A pre-race power slot: the power it carries and its uses, as the record has them. The primary slot is
/// filled here, one use at a time up to the power's maximum, with coins reserved as it goes and charged when
/// the race starts (Save); the spare slot is only shown.
class LoadingSlotButton : public Component {
    struct PrimaryTag;
    struct SecondaryTag;

public:
    /// The live slots of the page.
    static constexpr ContextValue<LoadingSlotButton*, PrimaryTag> primary{nullptr};
    static constexpr ContextValue<LoadingSlotButton*, SecondaryTag> secondary{nullptr};

    LoadingSlotType type = LoadingSlotType::Primary;
    /// The carried power's picture, and the row of pips.
    Ref<Image> logo;
    Ref<LoadingSlottBar> bar;
    std::string buyAudio = "ui_buy";
    std::string notMoneyAudio = "ui_no_money";
    /// Pay for each use at once instead of at the race's start (the garage's shop, which has no race start).
    bool chargeAtOnce = false;

    bool Contain() const { return m_contain; }
    zorbel::BoostType BoostType() const { return m_boostType; }
    /// The bar holds the power's maximum.
    bool IsFull() const;
    /// Uses in the slot now (the bar's amount).
    int Amount() const;
    /// Uses bought on this page, not yet charged.
    int Bought() const { return m_bought; }

    /// Buys one use of `type` for the primary slot.
    static void AddBoost(zorbel::BoostType type);
    /// Coins the page can still spend: the record's, less what it has reserved (never below nothing).
    static std::uint64_t Money();
    /// Writes the primary slot into the record and charges the reserved coins. Uses the coins no longer
    /// cover (the record was replaced under the page, by a cloud read) are given back, not charged.
    static void Save();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    /// The slot's number in the record.
    int Slot() const { return static_cast<int>(type); }
    void ShowPower(zorbel::BoostType power);
    void Buy(zorbel::BoostType power);

    bool m_contain = false;
    zorbel::BoostType m_boostType = zorbel::BoostType::GodHand;
    int m_bought = 0;
};

} // namespace zorbel
