/*
 * Pairs each text the garage and the power shop show with a key and its English wording, and fills
 * in the wording's placeholders. A caller gets a text from Say by its GarageText name, and passes
 * it through FillGarageText if it holds "{0}" or "{1}". The enum and the table work as one list in
 * two halves, so they have to be edited together.
 */
#pragma once

#include <string>

#include "ui/PageText.h"

namespace zorbel {

/// The texts the garage and the power shop show, for the translations to find in one place.
enum class GarageText {
    Title,
    Buy,
    Select,
    Play,
    ComingSoon,
    Power,
    Weight,
    Nitro,
    Shield,
    SkullsNeeded,
    ForSale,
    Shop,
    Done,
    Helmets,
    Riders,
    Outfits,
    Paints,
    Powers,
    NoHelmet,
    Locked,
    BuyItem,
    Health,
    ConfirmTitle,
    ConfirmQuestion,
    ConfirmYes,
    ConfirmNo,
    NoCoinsTitle,
    NoCoinsBody,
    NoCoinsOk,
    PowerSlot,
    SpareSlot,
    NextLevel,
    Empty,
};

// The rows stand in the order of the GarageText names, one row for each: Health is the 22nd name
// and "HEALTH +{0}%" the 22nd row. A name added or moved in the enum needs its row put at the same
// place here.
inline constexpr PageText GARAGE_TEXTS[] = {
    {"garage_title", "GARAGE"},
    {"garage_buy", "BUY"},
    {"garage_select", "SELECT"},
    {"garage_play", "PLAY"},
    {"garage_coming_soon", "COMING SOON"},
    {"garage_power", "POWER"},
    {"garage_weight", "WEIGHT"},
    {"garage_nitro", "NITRO"},
    {"garage_shield", "SHIELD"},
    {"garage_skulls_needed", "SKULLS NEEDED"},
    {"garage_for_sale", "FOR SALE"},
    {"garage_shop", "SHOP"},
    {"garage_done", "DONE"},
    {"garage_tab_helmets", "HELMETS"},
    {"garage_tab_riders", "RIDERS"},
    {"garage_tab_outfits", "OUTFITS"},
    {"garage_tab_paints", "PAINTS"},
    {"garage_tab_powers", "POWERS"},
    {"garage_no_helmet", "NONE"},
    {"garage_locked", "LOCKED"},
    {"garage_buy_item", "BUY"},
    {"garage_health", "HEALTH +{0}%"},
    {"garage_confirm_title", "BUY IT?"},
    {"garage_confirm_question", "{0} FOR {1}"},
    {"garage_confirm_yes", "BUY"},
    {"garage_confirm_no", "NOT NOW"},
    {"garage_no_coins_title", "NOT ENOUGH COINS"},
    {"garage_no_coins_body", "WIN MORE IN THE RACES"},
    {"garage_no_coins_ok", "OK"},
    {"garage_power_slot", "POWER SLOT"},
    {"garage_spare_slot", "SPARE"},
    {"garage_next_level", "NEXT: LEVEL {0}"},
    {"garage_empty", "EMPTY"},
};

/// The text of `id`, in the player's language.
inline const char* Say(GarageText id) {
    // The extra table argument picks another overload of Say, so this isn't a call to itself.
    return Say(GARAGE_TEXTS, id);
}

/// `text` with "{0}" (and "{1}") replaced.
inline std::string FillGarageText(std::string text, const std::string& first,
                                  const std::string& second = {}) {
    // One occurrence of each placeholder is replaced, and a text without it passes unchanged: "{0}
    // FOR {1}" with "RED" and "500" gives "RED FOR 500". The 3 is the placeholder's length.
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, first);
    if (auto at = text.find("{1}"); at != std::string::npos) text.replace(at, 3, second);
    return text;
}

} // namespace zorbel
