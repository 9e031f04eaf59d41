#pragma once

#include <cstdint>
#include <string>

#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "menus/garage/DragRotation.h"
#include "menus/garage/StandSkins.h"
#include "progress/PlayerCharacter.h"
#include "progress/PlayerMotocycle.h"
#include "rider/HelmetManager.h"
#include "rider/PlayerManager.h"

namespace zorbel {

/// The turning stand: one motorcycle of the list at a time, ridden by the current rider in their helmet,
/// outfit and the motorcycle's paint, turning slowly unless a finger drags it round. It knows what the shown
/// motorcycle costs and needs and whether it is owned, and picks the one main button the page shows for it
/// (buy, select or play). Owned by the garage page.
class MotocycleStand {
public:
    /// Where the display model stands.
    Ref<Transform> startPosition;
    /// Idle turning speed, degrees per second.
    float speed = 60.0f;
    /// Heading of a new display model, degrees about the vertical axis.
    float rotation = 90.0f;
    /// The touch surface over the stand.
    Ref<DragRotation> dragRotation;
    /// The scene's motorcycle list (the garage's PlayerManager) and helmets.
    Ref<PlayerManager> manager;
    Ref<HelmetManager> helmets;
    /// Raised after a new motorcycle is shown.
    Event<> onStandChanged;
    /// Raised after SetDirty has picked the main button (the page shows it, the light follows).
    Event<> onDirty;

    // The shown motorcycle.
    int Current() const { return m_current; }
    PlayerMotocycle Type() const { return m_type; }
    PlayerCharacter Character() const { return m_character; }
    std::uint32_t Price() const { return m_price; }
    int Skulls() const { return m_skulls; }
    const std::string& Logo() const { return m_logo; }
    const std::string& Name() const { return m_name; }
    /// The player owns it.
    bool IsAvailable() const { return m_isAvailable; }
    /// Price 0: shown, not for sale; the shop's rider actions wait for another motorcycle.
    bool IsCommingSoon() const { return m_isCommingSoon; }
    int HP() const { return m_figures.power; }
    int Weight() const { return m_figures.weight; }
    int Shield() const { return m_figures.shield; }
    int Nitro() const { return m_figures.nitro; }
    /// Where a helmet goes on the display model; null without one.
    Transform* Head() const { return m_head.Get(); }
    /// The display model on the stand; null before the first one.
    GameObject* Display() const { return m_storedPlayerSkin.Get(); }
    /// The helmet model put on it; null when the helmet has none, or for none.
    GameObject* HelmetModel() const { return m_helmet.Get(); }

    /// The main button the shown motorcycle gets.
    enum class MainButton { Buy, Select, Play };
    MainButton Main() const { return m_main; }
    /// What the display model wears now (after fallbacks for numbers outside the catalogue).
    int ShownPaint() const { return m_shownPaint; }
    int ShownOutfit() const { return m_shownOutfit; }
    int ShownHelmet() const { return m_shownHelmet; }

    /// Marks the first motorcycle owned and shows the selected one with the rider's helmet.
    void Initialize();
    /// Shows the motorcycle at list position `index` (wrapped round both ways).
    void InstancePlayer(int index);
    void Next() { InstancePlayer(m_current + 1); }
    void Back() { InstancePlayer(m_current - 1); }
    /// Turns the display model: idly, or by the drag since the last frame.
    void Tick(float deltaTime);
    /// Picks the main button for the shown motorcycle and tells the page.
    void SetDirty();
    /// Shows the same motorcycle again (a new rider, a new purchase).
    void Refresh() { InstancePlayer(m_current); }
    /// Puts helmet `number` on the display model (0 takes it off).
    void ChangeHelmet(int number);
    void ClearHelmet();
    /// Dresses the display model in paint or outfit `index` (a number outside the lists shows 0).
    void ChangedMotocycleSkin(int index);
    void ChangeCharacterSkin(int index);
    /// The display model's paints and the rider's outfits.
    StandSkins::Offers MotocycleSkins() const;
    StandSkins::Offers CharacterSkins() const;

    /// Number of motorcycles in the list.
    int Count() const;

private:
    int m_current = 0;
    PlayerMotocycle m_type = PlayerMotocycle::Max;
    PlayerCharacter m_character = PlayerCharacter::Otto;
    std::uint32_t m_price = 0;
    int m_skulls = 0;
    std::string m_logo;
    std::string m_name;
    bool m_isAvailable = false;
    bool m_isCommingSoon = false;
    GarageCatalogue::Figures m_figures;
    MainButton m_main = MainButton::Buy;
    int m_shownPaint = 0;
    int m_shownOutfit = 0;
    int m_shownHelmet = 0;

    Ref<GameObject> m_storedPlayerSkin;
    Ref<Transform> m_storePlayerTransform;
    Ref<Transform> m_head;
    Ref<GameObject> m_helmet;
    float m_currentDragAngle = 0.0f;
};

} // namespace zorbel
