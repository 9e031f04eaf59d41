/*
 * Loads, fills and pays for the pre-race power slots. Start copies a slot from GamePrefs into its
 * members and bar; AddBoost hands a purchase to the primary slot's Buy, which raises the bar and
 * adds the price to Loading::spentMoney without touching the record's coins. Money subtracts that
 * reservation, so each purchase is checked against what earlier ones left. Save then writes the
 * slot and takes the coins, so purchases reach the record only once it has run: Buy calls it
 * itself when chargeAtOnce is set, otherwise the caller must.
 */
#include "menus/garage/LoadingSlotButton.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioEvents.h"
#include "engine/ui/Image.h"
#include "flow/FlowScenes.h"
#include "flow/LevelManager.h"
#include "flow/Loading.h"
#include "menus/garage/LoadingSlottBar.h"
#include "menus/garage/PowerShop.h"
#include "progress/GamePrefs.h"
#include "progress/SaveLimits.h"
#include "services/Analytics.h"
#include "ui/art/UiAtlas.h"

namespace zorbel {

namespace {
// Maximum given to an empty slot's bar, so it shows unlit pips; the first purchase replaces it
// with the power's own.
constexpr int EMPTY_MAX = 5;

// A negative reservation counts as nothing; cast directly to unsigned it would turn into a huge
// sum.
std::uint64_t Spent() {
    return static_cast<std::uint64_t>(std::max(Loading::spentMoney.Get(), 0));
}
} // namespace

void LoadingSlotButton::Awake() {
    // The type decides which pointer this slot takes, so it must be set before Awake runs.
    if (type == LoadingSlotType::Primary)
        primary = this;
    else
        secondary = this;
}

void LoadingSlotButton::OnDestroy() {
    if (primary.Get() == this) primary = nullptr;
    if (secondary.Get() == this) secondary = nullptr;
}

void LoadingSlotButton::Start() {
    m_boostType = GamePrefs::GetBoostType(Slot());
    m_contain = GamePrefs::IsBoostActive(Slot());
    m_bought = 0;
    // A slot is emptied only once its uses have run out; until then what was paid for stays in it.
    if (m_contain && GamePrefs::GetBoostCount(Slot()) <= 0) {
        // The record is corrected too, so that it doesn't go on calling a slot with no uses
        // active.
        GamePrefs::SetActiveBoost(Slot(), false);
        m_contain = false;
    }
    if (!m_contain) {
        if (Image* l = logo.Get()) l->gameObject()->SetActive(false);
        if (LoadingSlottBar* b = bar.Get()) {
            b->SetAmount(0);
            b->SetMax(EMPTY_MAX);
        }
        return;
    }
    ShowPower(m_boostType);
    if (LoadingSlottBar* b = bar.Get()) {
        b->SetAmount(GamePrefs::GetBoostCount(Slot()));
        b->SetMax(PowerShop::Max(m_boostType));
    }
}

void LoadingSlotButton::ShowPower(zorbel::BoostType power) {
    if (Image* l = logo.Get()) {
        l->gameObject()->SetActive(true);
        l->SetSprite(UiAtlas::Get().sprite(PowerShop::Icon(power)));
    }
    if (LoadingSlottBar* b = bar.Get()) b->SetColor(PowerShop::Color(power));
}

bool LoadingSlotButton::IsFull() const {
    const LoadingSlottBar* b = bar.Get();
    return b && b->Amount() >= b->Max();
}

int LoadingSlotButton::Amount() const {
    const LoadingSlottBar* b = bar.Get();
    return b ? b->Amount() : 0;
}

std::uint64_t LoadingSlotButton::Money() {
    // The record may have been replaced while the page was open: what is reserved can exceed what is there.
    return SaveLimits::Sub<std::uint64_t>(GamePrefs::Money(), Spent());
}

void LoadingSlotButton::AddBoost(zorbel::BoostType type) {
    LoadingSlotButton* slot = primary;
    if (!slot) {
        Log::Warning("LoadingSlotButton: no primary slot to fill");
        return;
    }
    slot->Buy(type);
}

// Refuses another power, then a price beyond the coins, then a full slot, each before the slot or
// the reservation changes. Only the lack of coins gets a sound and a prompt.
void LoadingSlotButton::Buy(zorbel::BoostType power) {
    const int price = PowerShop::Price(power);
    LoadingSlottBar* b = bar.Get();
    if (m_contain && m_boostType != power) return; // the slot carries another power
    if (Money() < static_cast<std::uint64_t>(std::max(price, 0))) {
        AudioEvents::Post(notMoneyAudio, gameObject());
        LevelManager::UnloadPromtNotCoins();
        return;
    }
    if (m_contain) {
        // A carried power is counted in the bar alone, so without a bar there is no count to raise
        // and nothing is sold.
        if (!b || b->Amount() + 1 > b->Max()) return; // full
        AudioEvents::Post(buyAudio, gameObject());
        b->SetAmount(b->Amount() + 1);
    } else {
        AudioEvents::Post(buyAudio, gameObject());
        m_contain = true;
        m_boostType = power;
        if (b) {
            b->SetColor(PowerShop::Color(power));
            b->SetAmount(1);
            b->SetMax(PowerShop::Max(power));
        }
        ShowPower(power);
        Analytics::BuyBoost(power);
    }
    // The count and the reservation grow together: three uses at 100 leave m_bought 3 and
    // spentMoney 300 higher. Save needs both to tell how many uses to give back.
    ++m_bought;
    Loading::spentMoney = SaveLimits::Add(Loading::spentMoney.Get(), std::max(price, 0));
    if (chargeAtOnce) Save();
}

void LoadingSlotButton::Save() {
    LoadingSlotButton* slot = primary;
    if (!slot) return;
    std::uint64_t spent = Spent();
    // Read once, so the check for cover and the final charge work from the same sum.
    const std::uint64_t money = GamePrefs::Money();
    int amount = slot->Amount();
    // Suppose the slot holds 5 uses, 3 of them bought here at 100, and the record now has 250
    // coins. 300 is more than 250, so 250 / 100 = 2 uses are covered, one is given back, the slot
    // keeps 4 and 200 is charged. Uses that were there before the page opened are not touched.
    if (spent > money && slot->m_bought > 0) {
        // Keep only the uses the coins in the record still pay for.
        const auto price = static_cast<std::uint64_t>(std::max(PowerShop::Price(slot->m_boostType), 1));
        // The price is held to at least 1 because it divides here, and the minimum with m_bought
        // keeps the result from exceeding what was bought.
        const int covered = static_cast<int>(
            std::min<std::uint64_t>(money / price, static_cast<std::uint64_t>(slot->m_bought)));
        Log::Warning(Log::Cat("LoadingSlotButton: the coins no longer cover ", slot->m_bought - covered,
                              " of the uses bought; they are given back"));
        amount -= slot->m_bought - covered;
        spent = static_cast<std::uint64_t>(covered) * price;
        if (LoadingSlottBar* b = slot->bar.Get()) b->SetAmount(amount);
        // With no uses left the slot must count as empty, or it would be recorded as active with a
        // count of zero.
        if (amount <= 0) slot->m_contain = false;
    }
    GamePrefs::SetBoostType(slot->Slot(), slot->m_boostType);
    GamePrefs::SetActiveBoost(slot->Slot(), slot->m_contain);
    GamePrefs::SetBoostCount(slot->Slot(), std::max(amount, 0));
    GamePrefs::SetMoney(SaveLimits::Sub(money, spent));
    // Charged once: a second save (two starts of one race) finds nothing reserved.
    Loading::spentMoney = 0;
    // Cleared along with the reservation; a count left over would make a later shortfall give back
    // uses already paid for.
    slot->m_bought = 0;
    // Only a slot that charges at once forces the save out here.
    if (slot->chargeAtOnce) GamePrefs::ForceSave();
}

} // namespace zorbel
