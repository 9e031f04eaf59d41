#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/ContextValue.h"
#include "engine/Ref.h"
#include "menus/garage/GarageCharacterSkinButton.h"
#include "menus/garage/GarageMotocycleSkinButton.h"
#include "menus/garage/SkinButtonUtility.h"

namespace zorbel {

class GameObject;
class Transform;

/// The shop over the garage: its panel with five tabs (helmets, riders, outfits, paints, powers), one open
/// at a time. The outfit and paint buttons are made for the display model on the stand, and the paints
/// again whenever the stand shows another motorcycle.
class GarageTabManager : public Component {
public:
    enum class Tab { Helmets = 0, Characters = 1, CharacterSkins = 2, MotocycleSkins = 3, Powers = 4 };
    static constexpr int TAB_COUNT = 5;

    static constexpr InstanceSlot<GarageTabManager> instance{};

    /// The shop's panel, and the garage's own (the stand's buttons), shown in turn.
    Ref<GameObject> shop, garage;
    /// The tabs' contents, in Tab order.
    std::array<Ref<GameObject>, TAB_COUNT> tabs;
    /// Where the paint and outfit buttons go, and how each is made.
    Ref<Transform> motocycleRoot, characterRoot;
    SkinButtonUtility<GarageMotocycleSkinButton>::Template motocycleButton;
    SkinButtonUtility<GarageCharacterSkinButton>::Template characterButton;
    /// What takes the keys' focus when the shop opens (the first tab) and when it closes (the main button).
    Ref<GameObject> shopFocus;

    void Open(Tab tab);
    void OpenHelmets() { Open(Tab::Helmets); }
    void OpenCharacter() { Open(Tab::Characters); }
    void OpenCharacterSkin();
    void OpenMotocycleSkin();
    void OpenPowers() { Open(Tab::Powers); }
    /// Shows the shop on its helmets and hides the garage's panel.
    void OpenShop();
    /// Hides the shop and shows the garage's panel again.
    void CloseMenu();
    void CloseAll();
    bool IsOpen() const;
    /// The tab shown (meaningful while the shop is open).
    Tab Current() const { return m_current; }
    /// The paint and outfit buttons made for the display model now on the stand.
    const std::vector<Ref<GarageMotocycleSkinButton>>& paintButtons() const {
        return m_motocycleSkins.buttons();
    }
    const std::vector<Ref<GarageCharacterSkinButton>>& outfitButtons() const {
        return m_characterSkins.buttons();
    }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void HideTabs();
    void MakePaints();
    void MakeOutfits();
    void OnStandChanged();

    SkinButtonUtility<GarageMotocycleSkinButton> m_motocycleSkins;
    SkinButtonUtility<GarageCharacterSkinButton> m_characterSkins;
    Tab m_current = Tab::Helmets;
};

} // namespace zorbel
