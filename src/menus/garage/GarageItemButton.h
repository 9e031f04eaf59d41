#pragma once

#include <string>
#include <vector>

#include "engine/ContextValue.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/math/Color.h"
#include "ui/FButton.h"

namespace zorbel {

class GameObject;
class GarageBuyItemButton;
class Image;
class MotocycleStand;
class Text;

/// One item of the shop (a helmet, a rider, an outfit, a paint): a click on one not owned previews it and
/// offers its buy control, a click on one owned puts it on; the buy control buys it when the coins suffice
/// and opens the not-enough-coins prompt when they don't. Only one item of all the tabs is the selected or
/// the worn one at a time.
class GarageItemButton : public FButton {
    struct ButtonsTag;

public:
    enum class State { Unselected = 0, Selected = 1, Equipid = 2 };

    /// The item buttons enabled now, across all tabs.
    static constexpr ContextValue<std::vector<GarageItemButton*>, ButtonsTag> s_buttons{};

    /// Badge shown on the worn item.
    Ref<GameObject> equipedLogo;
    /// Frame tinted by the state.
    Ref<Image> border;
    /// The price tag, shown while the item is not owned.
    Ref<GameObject> buyObject;
    Ref<Text> priceText;
    Color selected = Color::FromBytes(0, 160, 213);
    Color unselected = Color::FromBytes(25, 80, 96);
    Color equipid = Color::FromBytes(135, 196, 0);
    std::string buyClip = "ui_buy";
    std::string notMoneyClip = "ui_no_money";
    std::string selectedClip = "ui_select";
    /// The button's picture; the item's own control that buys it.
    Ref<Image> m_background;
    Ref<GarageBuyItemButton> m_buyButton;
    /// The buy control is held back whatever the state.
    bool IsLock = false;
    /// This is the item worn.
    bool IsEquiped = false;

    /// True while the price tag shows, that is while the item is NOT owned.
    bool IsPurchased() const;
    void SetPurchased(bool tagShown);
    int Price() const { return m_price; }
    /// Sets the price, the buy control's and the tag's text ("$12.000").
    void SetPrice(int price);
    State state() const { return m_currentState; }

    /// Gives this button `newState` and every other one Unselected; Equipid also clears every button's
    /// IsEquiped first (the caller sets its own). `action` then runs for every button.
    void SetState(State newState, void (*action)(GarageItemButton&) = nullptr);

    /// The buy control was pressed.
    void OnBuy();

    // The item's own behaviour, in slot order.
    virtual void Initialize() {}
    virtual void Refresh() {}
    /// Previews an item not owned.
    virtual void Selected() {}
    /// Puts on an item owned.
    virtual void Equip() {}
    /// Buys it (the coins have been checked).
    virtual void Buy() {}

    void Press() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    /// The garage's stand; null outside a garage.
    static MotocycleStand* Stand();
    /// The shown motorcycle is not for sale: the rider's items wait.
    static bool CommingSoon();
    /// Takes `price` from the coins and counts it as garage spending; false (nothing taken) when short.
    static bool Pay(int price);

    int m_price = 0;
    State m_currentState = State::Unselected;

private:
    Routine InitializeAtEndOfFrame();
    int m_shown = -1; // what Update last drew
};

} // namespace zorbel
