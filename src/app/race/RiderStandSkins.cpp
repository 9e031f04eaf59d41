/*
 * Serves the garage stand from the PlayerSkins component on the display model. Most methods first
 * look for that component through SkinsOf and hand the whole call to StandSkins::StandIn() when it
 * is missing, so a display from either source can be passed in. CreateDisplay settles which kind a
 * rider gets, and the later calls on that display follow from it. HelmetColour stands apart: it
 * looks at the helmet manager's models and needs no display.
 */
#include "app/race/RiderStandSkins.h"

#include <cctype>
#include <string>
#include <vector>

#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "menus/garage/ColourStandSkins.h"
#include "rider/HelmetManager.h"
#include "rider/PlayerModelControl.h"
#include "rider/PlayerSkins.h"

namespace zorbel {

namespace {

// The shop's tiles name their items in capitals, as the motorcycles are named.
std::string Shouted(const std::string& name) {
    // Works on a copy. The cast to unsigned char matters, because toupper is undefined for the
    // negative values a plain char can hold.
    std::string s = name;
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Serves motorcycle paints and character outfits alike, as both skin types have the members read
// here. The order is kept, so an offer's place in the list is its skin's place.
template <typename S>
StandSkins::Offers OffersOf(const std::vector<S>& skins) {
    StandSkins::Offers offers;
    offers.reserve(skins.size());
    for (const S& skin : skins)
        offers.push_back(
            {Shouted(skin.name), skin.palette.colors[SkinPalette::PAINT], skin.price, skin.store});
    return offers;
}

} // namespace

// The instance belongs to the engine's context and StandSkins is only lent a pointer, so the
// engine must be current when this is called.
void RiderStandSkins::Register() {
    StandSkins::Install(&EngineContext::Current().Get<RiderStandSkins>());
}

PlayerSkins* RiderStandSkins::SkinsOf(const GameObject& display) {
    return display.GetComponent<PlayerSkins>();
}

GameObject* RiderStandSkins::CreateDisplay(const GameObject& rider, int32_t model, Transform* parent) {
    const auto* control = rider.GetComponent<PlayerModelControl>();
    const GameObject* store = control ? control->storeModel.Get() : nullptr;
    // A store model without PlayerSkins is refused as well, since every later call on the display
    // would look for that component.
    if (!store || !store->GetComponent<PlayerSkins>()) {
        Log::Warning(Log::Cat("Garage: the rider template \"", rider.name(),
                              "\" has no store model; the stand shows its race model"));
        return StandSkins::StandIn().CreateDisplay(rider, model, parent);
    }
    GameObject* display = GameObject::Instantiate(*store, parent);
    // Drops whatever offset the store model has inside the template, so the copy stands at its
    // parent's origin.
    display->transform()->SetLocalPosition(Vector3::zero);
    return display;
}

GarageCatalogue::Figures RiderStandSkins::Figures(const GameObject& display, int32_t model) const {
    const PlayerSkins* skins = SkinsOf(display);
    if (!skins) return StandSkins::StandIn().Figures(display, model);
    GarageCatalogue::Figures f;
    f.power = skins->HPdetail;
    f.weight = skins->Wdetail;
    f.nitro = skins->Ndetail;
    f.shield = skins->Sdetail;
    return f;
}

// Reads the figures straight from the template's store model, without making a display first.
GarageCatalogue::Figures RiderStandSkins::TemplateFigures(const GameObject& rider, int32_t model) const {
    const auto* control = rider.GetComponent<PlayerModelControl>();
    const GameObject* store = control ? control->storeModel.Get() : nullptr;
    if (!store || !SkinsOf(*store)) return StandSkins::StandIn().TemplateFigures(rider, model);
    return Figures(*store, model);
}

Transform* RiderStandSkins::Head(GameObject& display) const {
    const PlayerSkins* skins = SkinsOf(display);
    if (!skins) return StandSkins::StandIn().Head(display);
    Transform* head = skins->headBone.Get();
    // A figure without a head bone still gives a usable transform, the display's own root.
    return head ? head : display.transform();
}

StandSkins::Offers RiderStandSkins::MotocycleSkins(const GameObject& display, int32_t model) const {
    const PlayerSkins* skins = SkinsOf(display);
    return skins ? OffersOf(skins->motocycleSkins) : StandSkins::StandIn().MotocycleSkins(display, model);
}

StandSkins::Offers RiderStandSkins::CharacterSkins(const GameObject& display, int32_t character) const {
    const PlayerSkins* skins = SkinsOf(display);
    return skins ? OffersOf(skins->characterSkins) : StandSkins::StandIn().CharacterSkins(display, character);
}

void RiderStandSkins::ApplyMotocycleSkin(GameObject& display, int32_t model, int index) {
    if (PlayerSkins* skins = SkinsOf(display))
        skins->ApplyMotocycleSkin(index);
    else
        StandSkins::StandIn().ApplyMotocycleSkin(display, model, index);
}

void RiderStandSkins::ApplyCharacterSkin(GameObject& display, int32_t character, int index) {
    if (PlayerSkins* skins = SkinsOf(display))
        skins->ApplyCharacterSkin(index);
    else
        StandSkins::StandIn().ApplyCharacterSkin(display, character, index);
}

void RiderStandSkins::ShowHelmet(GameObject& display, int32_t character, int number, GameObject* worn) {
    if (!SkinsOf(display)) {
        StandSkins::StandIn().ShowHelmet(display, character, number, worn);
        return;
    }
    // As on the road: a helmet with a model of its own takes the place of the one the rider's figure wears;
    // without one (none chosen, or no model) the figure's own shows in the outfit's helmet colour.
    Transform* head = Head(display);
    // Only direct children of the head are looked at, so the figure's own helmet has to sit right
    // under the bone.
    for (Transform* child : head->children())
        if (child->gameObject()->name() == HelmetManager::OWN_HELMET)
            child->gameObject()->SetActive(worn == nullptr);
}

Color RiderStandSkins::HelmetColour(const HelmetManager& helmets, int number) const {
    if (number >= 1 && static_cast<std::size_t>(number) <= helmets.helmets.size()) {
        const std::string& name = helmets.helmets[static_cast<std::size_t>(number - 1)].model;
        for (const Ref<GameObject>& model : helmets.models) {
            if (!model || model->name() != name) continue;
            // The helmets' models are built shell first.
            const auto* filter = model->GetComponentInChildren<MeshFilter>(true);
            if (filter && filter->mesh && !filter->mesh->colors.empty()) return filter->mesh->colors.front();
        }
    }
    return StandSkins::StandIn().HelmetColour(helmets, number);
}

} // namespace zorbel
