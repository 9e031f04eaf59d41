/*
 * Switches between the garage's own panel and the shop's, and shows one shop tab at a time. Open
 * is the way to every tab: it remakes the outfit or paint buttons first if that tab needs them,
 * then shows the tab and marks its menu button. OnStandChanged remakes them when the stand
 * changes. Both lists are made from the live garage page, and stay empty without one or while the
 * stand shows a motorcycle that is coming soon.
 */
#include "menus/garage/GarageTabManager.h"

#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "menus/garage/Garage.h"
#include "menus/garage/GarageMenuButton.h"

namespace zorbel {

void GarageTabManager::Awake() {
    instance = this;
    // The roots are read here, so they have to be set before Awake runs.
    m_motocycleSkins = SkinButtonUtility<GarageMotocycleSkinButton>(motocycleRoot.Get(), motocycleButton);
    m_characterSkins = SkinButtonUtility<GarageCharacterSkinButton>(characterRoot.Get(), characterButton);
    HideTabs();
    CloseMenu();
}

void GarageTabManager::OnEnable() {
    HideTabs();
}

void GarageTabManager::Start() {
    // Without a live page at this point nothing is subscribed, and the paints are then remade only
    // when their tab is opened.
    if (Garage* page = Garage::instace)
        Keep(page->stand.onStandChanged.Subscribe(Delegate<>::From<&GarageTabManager::OnStandChanged>(this)));
}

void GarageTabManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GarageTabManager::HideTabs() {
    for (const Ref<GameObject>& tab : tabs)
        if (GameObject* t = tab.Get()) t->SetActive(false);
}

void GarageTabManager::Open(Tab tab) {
    if (tab == Tab::CharacterSkins) MakeOutfits();
    if (tab == Tab::MotocycleSkins) MakePaints();
    const int index = static_cast<int>(tab);
    if (index < 0 || index >= TAB_COUNT) return;
    m_current = tab;
    for (int i = 0; i < TAB_COUNT; ++i)
        if (GameObject* t = tabs[static_cast<std::size_t>(i)].Get()) t->SetActive(i == index);
    GarageMenuButton::MarkCurrent(index);
}

void GarageTabManager::MakeOutfits() {
    m_characterSkins.Clear();
    const Garage* page = Garage::instace;
    if (!page || page->stand.IsCommingSoon()) return;
    m_characterSkins.Add(page->stand.CharacterSkins());
}

void GarageTabManager::MakePaints() {
    m_motocycleSkins.Clear();
    const Garage* page = Garage::instace;
    if (!page || page->stand.IsCommingSoon()) return;
    m_motocycleSkins.Add(page->stand.MotocycleSkins());
}

void GarageTabManager::OpenCharacterSkin() {
    Open(Tab::CharacterSkins);
}

void GarageTabManager::OpenMotocycleSkin() {
    Open(Tab::MotocycleSkins);
}

void GarageTabManager::OnStandChanged() {
    // Another motorcycle, or another rider: its own paints, and the rider's outfits.
    MakePaints();
    // Outfits wait for Open unless their tab is on view. m_current keeps its value after the shop
    // closes, so IsOpen is needed as well.
    if (m_current == Tab::CharacterSkins && IsOpen()) MakeOutfits();
}

void GarageTabManager::OpenShop() {
    // The panel is activated before Open picks a tab because OnEnable hides all the tabs; in the
    // other order the shop could come up with none showing.
    if (GameObject* s = shop.Get()) s->SetActive(true);
    if (GameObject* g = garage.Get()) g->SetActive(false);
    Open(Tab::Helmets);
    if (EventSystem* events = EventSystem::current(); events && shopFocus)
        events->SetSelectedGameObject(shopFocus.Get());
}

void GarageTabManager::CloseMenu() {
    if (GameObject* s = shop.Get()) s->SetActive(false);
    if (GameObject* g = garage.Get()) g->SetActive(true);
}

void GarageTabManager::CloseAll() {
    HideTabs();
    CloseMenu();
}

bool GarageTabManager::IsOpen() const {
    const GameObject* s = shop.Get();
    return s && s->activeSelf();
}

} // namespace zorbel
