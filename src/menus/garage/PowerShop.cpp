/*
 * Builds the power shop's widgets in code and answers what a power costs and looks like. Build and
 * BuildInto each fill a Layout with positions and pass it to Lay, which creates the power buttons,
 * the two slots with their pips and the coin counter. The shop keeps no pointers to these widgets;
 * their own components carry on from there. The static getters look up BoostManager::instance on
 * each call and fall back to fixed values while it is null, so they can be used before the manager
 * exists.
 */
#include "menus/garage/PowerShop.h"

#include <array>

#include "items/powers/BoostManager.h"
#include "menus/garage/GarageTexts.h"
#include "menus/garage/LoadingBoostButton.h"
#include "menus/garage/LoadingMoneyText.h"
#include "menus/garage/LoadingSlotButton.h"
#include "menus/garage/LoadingSlottBar.h"
#include "ui/PageKit.h"
#include "ui/UI/MaskableGraphicControler.h"
#include "ui/art/UiAtlas.h"

namespace zorbel {

using namespace PageKit;

namespace {

// The order here is the order of the buttons, from the first position onwards.
constexpr std::array<BoostType, 4> POWERS = {BoostType::GodHand, BoostType::Nitro, BoostType::UFO,
                                             BoostType::Teleport};
// Indexed by the enum's own number, not by the position in POWERS, so the two orders are
// independent but the four values have to lie between 0 and 3.
constexpr const char* HUES[] = {"orange", "blue", "green", "red"};
// What a power shows before the power manager exists: the powers' own defaults.
constexpr int DEFAULT_PRICE = 500;
constexpr int DEFAULT_MAX = 5;

// A row of pips under `parent`, centred at `position`.
LoadingSlottBar* Pips(Transform* parent, Vector2 anchor, Vector2 position, float pip) {
    // One pip and a gap of 6 for each place: ten pips of 24 make a row 10 * 30 = 300 wide.
    GameObject* row =
        UiFactory::CreateElement("Pips", parent, anchor, position, {PowerShop::PIPS * (pip + 6.0f), pip});
    // The position is written again once the pivot is central, so that it names the middle of the
    // row.
    row->GetComponent<RectTransform>()->SetPivot(CENTER);
    row->GetComponent<RectTransform>()->SetAnchoredPosition(position);
    for (int i = 0; i < PowerShop::PIPS; ++i) {
        // The pips are all created at the same spot; the bar spreads them by its spacing when it
        // draws.
        Image* image =
            UiFactory::CreateImage("Pip", row->transform(), "bar_frame", CENTER, {0, 0}, {pip, pip});
        image->rectTransform()->SetPivot(CENTER);
        image->SetRaycastTarget(false);
    }
    // Added after its child images, since those are what the bar counts as its pips.
    auto* bar = row->AddComponent<LoadingSlottBar>();
    // The same pitch as in the row's width above; with another value the pips would no longer fit
    // the row evenly.
    bar->spacing = pip + 6.0f;
    return bar;
}

LoadingSlotButton* Slot(Transform* parent, LoadingSlotType type, Vector2 anchor, Vector2 position, float size,
                        float pip, bool chargeAtOnce) {
    GameObject* go = UiFactory::CreateElement(type == LoadingSlotType::Primary ? "LoadingSlotButton Primary"
                                                                               : "LoadingSlotButton Spare",
                                              parent, anchor, position, {size, size});
    auto* rect = go->GetComponent<RectTransform>();
    // As with the pips, the pivot is centred before the position is written, so slots of different
    // sizes line up by their middles.
    rect->SetPivot(CENTER);
    rect->SetAnchoredPosition(position);
    Image* well =
        UiFactory::CreateImage("Well", go->transform(), "button_round_blue", CENTER, {0, 0}, {size, size});
    well->SetRaycastTarget(false);
    Image* logo = UiFactory::CreateImage("Logo", well->transform(), "icon_godhand", CENTER, {0, 4},
                                         {size * 0.6f, size * 0.6f});
    logo->SetRaycastTarget(false);
    auto* slot = go->AddComponent<LoadingSlotButton>();
    slot->type = type;
    slot->logo = logo;
    // Hangs below the slot with a clearance that grows with the pip: for a pip of 24 the row's
    // centre lies 38 under the slot's lower edge and the pips' tops 26 under it.
    slot->bar = Pips(go->transform(), BOTTOM, {0, -pip - 14.0f}, pip);
    slot->chargeAtOnce = chargeAtOnce;
    return slot;
}

// Used for the button's object name only; a value outside the four gives an empty string.
const char* PowerName(BoostType type) {
    switch (type) {
    case BoostType::GodHand:
        return "GodHand";
    case BoostType::Nitro:
        return "Nitro";
    case BoostType::UFO:
        return "UFO";
    case BoostType::Teleport:
        return "Teleport";
    }
    return "";
}

LoadingBoostButton* PowerButton(Transform* parent, BoostType type, Vector2 anchor, Vector2 position,
                                float size, Vector2 priceOffset, TextAnchor priceAlign) {
    // The icon is looked up once, while the button is being built, so the atlas should hold the
    // power's sprite by then for its logo to be chosen.
    auto* button = RoundButton<LoadingBoostButton>(
        parent, std::string("LoadingBoostButton ") + PowerName(type), PowerShop::Icon(type),
        HUES[static_cast<int>(type)], anchor, position, size);
    button->type = type;
    button->m_image = button->GetComponent<Image>();
    button->price =
        Label(button->transform(), "Price", "", 40, CENTER, priceOffset, {220, 56}, priceAlign, GOLD);
    // The label takes no touches, so it cannot block the button or anything else it overlaps.
    button->price->SetRaycastTarget(false);
    button->m_controler = button->gameObject()->AddComponent<UI::MaskableGraphicControler>();
    return button;
}

void Money(Transform* parent, Vector2 anchor, Vector2 position) {
    GameObject* go = UiFactory::CreateElement("LoadingMoneyText", parent, anchor, position, {300, 70});
    go->GetComponent<RectTransform>()->SetPivot(CENTER);
    go->GetComponent<RectTransform>()->SetAnchoredPosition(position);
    UiFactory::CreateImage("Coin", go->transform(), "icon_coin", LEFT, {0, 0}, {64, 64})
        ->SetRaycastTarget(false);
    auto* money = go->AddComponent<LoadingMoneyText>();
    money->m_text =
        Label(go->transform(), "Coins", "", 52, LEFT, {80, 0}, {220, 66}, TextAnchor::MiddleLeft, GOLD);
}

} // namespace

// Where each piece goes: the page's own edges or the tab's top.
struct PowerShop::Layout {
    // Positions are offsets from one of two anchors: listAnchor serves the powers and their
    // header, slotAnchor the slot header, both slots and the coins. Moving an anchor moves its
    // whole group.
    Vector2 listAnchor, slotAnchor;
    Vector2 header, slotHeader;
    bool listHeader = true; // the garage's tab says it already
    Vector2 first, step;    // the first power button, and the step to the next
    float buttonSize = 120.0f;
    Vector2 priceOffset;
    TextAnchor priceAlign = TextAnchor::MiddleCenter;
    Vector2 slot, spare, money;
    float slotSize = 150.0f, spareSize = 84.0f, pip = 24.0f, sparePip = 16.0f;
};

// Creates everything under `parent` and keeps nothing, so a second call on the same parent would
// add a second set. The chargeAtOnce flag reaches the two slots only; the power buttons do not get
// it.
void PowerShop::Lay(Transform* parent, const Layout& l, bool chargeAtOnce) {
    if (l.listHeader)
        Label(parent, "Powers Header", Say(GarageText::Powers), 44, l.listAnchor, l.header, {340, 60},
              TextAnchor::MiddleCenter, SOFT);
    // Button i sits at first + i * step, so one step vector serves both a column and a row.
    for (std::size_t i = 0; i < POWERS.size(); ++i)
        PowerButton(parent, POWERS[i], l.listAnchor, l.first + l.step * static_cast<float>(i), l.buttonSize,
                    l.priceOffset, l.priceAlign);
    Label(parent, "Slot Header", Say(GarageText::PowerSlot), 40, l.slotAnchor, l.slotHeader, {340, 60},
          TextAnchor::MiddleCenter, SOFT);
    Slot(parent, LoadingSlotType::Primary, l.slotAnchor, l.slot, l.slotSize, l.pip, chargeAtOnce);
    Slot(parent, LoadingSlotType::Secundary, l.slotAnchor, l.spare, l.spareSize, l.sparePip, chargeAtOnce);
    Money(parent, l.slotAnchor, l.money);
}

void PowerShop::Build(Transform* root) {
    // Two columns beside the level's panel: the powers on the left edge, the slots and the coins on the
    // right.
    Layout layout;
    // Offsets from the right edge are negative in x, because they point inwards.
    layout.listAnchor = LEFT;
    layout.slotAnchor = RIGHT;
    layout.header = {40, 320};
    layout.slotHeader = {-20, 320}; // the labels' boxes end at their anchor's side
    layout.first = {110, 220};
    // Steps downwards: the four buttons stand at heights 220, 80, -60 and -200.
    layout.step = {0, -140};
    layout.buttonSize = 120.0f;
    layout.priceOffset = {190, 0};
    layout.priceAlign = TextAnchor::MiddleLeft;
    layout.slot = {-190, 190};
    layout.spare = {-190, -150};
    layout.money = {-190, -300};
    // Not charged at once: the coins stay reserved until StartRace saves the slots.
    Lay(root, layout, false);
}

void PowerShop::BuildInto(Transform* tab) {
    // A row of powers along the top of the tab, the slots and the coins under it.
    Layout layout;
    layout.listAnchor = TOP;
    layout.slotAnchor = TOP;
    // With the header switched off, Lay does not read layout.header, which is why it is not set
    // here.
    layout.listHeader = false;
    layout.slotHeader = {0, -290};
    layout.first = {-300, -110};
    // Steps to the right: x runs -300, -100, 100, 300, which centres the row on the tab.
    layout.step = {200, 0};
    layout.buttonSize = 120.0f;
    layout.priceOffset = {0, -92};
    layout.priceAlign = TextAnchor::MiddleCenter;
    layout.slot = {-160, -400};
    layout.spare = {170, -400};
    layout.money = {0, -560};
    Lay(tab, layout, true);
}

void PowerShop::StartRace() {
    // A static call, so the shop needs no pointer to the slots it built.
    LoadingSlotButton::Save();
}

int PowerShop::Price(BoostType type) {
    // Asked anew each time, so the answer changes from the default to the manager's number as soon
    // as there is a manager.
    const BoostManager* manager = BoostManager::instance;
    return manager ? manager->Price(type) : DEFAULT_PRICE;
}

int PowerShop::Max(BoostType type) {
    const BoostManager* manager = BoostManager::instance;
    return manager ? manager->Max(type) : DEFAULT_MAX;
}

zorbel::Color PowerShop::Color(BoostType type) {
    const BoostManager* manager = BoostManager::instance;
    return manager ? manager->Color(type) : zorbel::Color::white;
}

std::string PowerShop::Icon(BoostType type) {
    // The manager's logo when the atlas has it, else the power's icon of the control layouts.
    if (const BoostManager* manager = BoostManager::instance) {
        // A logo that is empty or absent from the atlas does not end the search; it falls through
        // to the fixed icons, as does a missing manager.
        std::string logo = manager->Logo(type);
        if (!logo.empty() && UiAtlas::Get().Has(logo)) return logo;
    }
    switch (type) {
    case BoostType::GodHand:
        return "icon_godhand";
    case BoostType::Nitro:
        return "icon_rocket";
    case BoostType::UFO:
        return "icon_ufo";
    case BoostType::Teleport:
        return "icon_teleport";
    }
    // Reached only by a value outside the four powers, so the caller still gets a sprite name.
    return "icon_star";
}

} // namespace zorbel
