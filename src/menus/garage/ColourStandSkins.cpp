/*
 * Shows paints, outfits and helmets by changing vertex colours on a cloned model.
 * ApplyMotocycleSkin, ApplyCharacterSkin and ShowHelmet pick mesh filters by their place relative
 * to named parts, take a colour from the catalogue and hand each filter to Recolour. The first
 * recolour of a part stores its mesh in a RecolouredMesh component. Later ones start again from
 * that stored mesh, so choices replace each other instead of piling up.
 */
#include "menus/garage/ColourStandSkins.h"

#include <cmath>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "menus/garage/GarageScene.h"
#include "menus/garage/RecolouredMesh.h"

namespace zorbel {

namespace {

// Alpha takes no part in the match. With the tolerance of 0.02, a red of 0.50 matches 0.51 but not
// 0.53.
bool Near(const Color& a, const Color& b) {
    constexpr float d = ColourStandSkins::COLOUR_MATCH;
    return std::abs(a.r - b.r) <= d && std::abs(a.g - b.g) <= d && std::abs(a.b - b.b) <= d;
}

// Depth-first search that tests the root too. The first part with the name wins, and null means
// there is none.
Transform* FindPart(Transform* root, std::string_view name) {
    if (root->gameObject()->name() == name) return root;
    for (Transform* child : root->children())
        if (Transform* found = FindPart(child, name)) return found;
    return nullptr;
}

// A part counts as under itself, so a mesh on the ancestor's own object is included.
bool Under(const Transform* t, const Transform* ancestor) {
    for (; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

// Index `index` of a list of `count`, or 0 (logged) when the number is not in it: saved numbers may come
// from an older catalogue or a damaged save.
int Checked(int index, std::size_t count, const char* what, int32_t owner) {
    if (index >= 0 && static_cast<std::size_t>(index) < count) return index;
    Log::Error(Log::Cat("Garage: ", what, " ", index, " of ", owner, " is not in the catalogue; showing 0"));
    // Index 0 exists only in a list that is not empty, so the callers test for that before
    // calling.
    return 0;
}

} // namespace

GameObject* ColourStandSkins::CreateDisplay(const GameObject& rider, int32_t, Transform* parent) {
    // The rider template carries its generated model as a child; the stand shows that model alone, without
    // the rider's engine, body and controls.
    for (Transform* child : rider.transform()->children()) {
        if (!child->gameObject()->GetComponentInChildren<MeshRenderer>(true)) continue;
        GameObject* display = GameObject::Instantiate(*child->gameObject(), parent);
        // Puts the copy at its new parent's origin, dropping the offset it had inside the
        // template.
        display->transform()->SetLocalPosition(Vector3::zero);
        return display;
    }
    Log::Warning(Log::Cat("Garage: the rider template \"", rider.name(), "\" has no model to show"));
    return nullptr;
}

GarageCatalogue::Figures ColourStandSkins::Figures(const GameObject&, int32_t model) const {
    return GarageScene::Catalogue().MotorcycleOf(model).figures;
}

// Without a head part the display's own transform is returned, so callers need no null case.
Transform* ColourStandSkins::Head(GameObject& display) const {
    Transform* head = FindPart(display.transform(), HEAD_PART);
    return head ? head : display.transform();
}

StandSkins::Offers ColourStandSkins::MotocycleSkins(const GameObject&, int32_t model) const {
    return GarageScene::Catalogue().MotorcycleOf(model).paints;
}

StandSkins::Offers ColourStandSkins::CharacterSkins(const GameObject&, int32_t character) const {
    return GarageScene::Catalogue().CharacterOf(character).outfits;
}

// Paint 0 is the colour searched for, since the parts were built in it. Choosing paint 2 turns
// vertices near paint 0 into paint 2, and choosing paint 0 puts the built mesh back.
void ColourStandSkins::ApplyMotocycleSkin(GameObject& display, int32_t model, int index) {
    const Offers& paints = GarageScene::Catalogue().MotorcycleOf(model).paints;
    if (paints.empty()) return;
    const int i = Checked(index, paints.size(), "paint", model);
    // Parts under the seat belong to the rider and are left alone. A model without a seat is
    // painted whole.
    const Transform* rider = FindPart(display.transform(), RIDER_PART);
    for (MeshFilter* filter : display.GetComponentsInChildren<MeshFilter>(true))
        if (!rider || !Under(filter->transform(), rider))
            Recolour(*filter, paints.front().color, paints[static_cast<std::size_t>(i)].color);
}

// Selects the opposite parts to the paint: those under the seat, less the helmet, which ShowHelmet
// colours by itself. Without a seat nothing changes.
void ColourStandSkins::ApplyCharacterSkin(GameObject& display, int32_t character, int index) {
    const Offers& outfits = GarageScene::Catalogue().CharacterOf(character).outfits;
    const Transform* rider = FindPart(display.transform(), RIDER_PART);
    if (outfits.empty() || !rider) return;
    const int i = Checked(index, outfits.size(), "outfit", character);
    const Transform* helmet = FindPart(display.transform(), HELMET_PART);
    for (MeshFilter* filter : display.GetComponentsInChildren<MeshFilter>(true))
        if (Under(filter->transform(), rider) && !(helmet && Under(filter->transform(), helmet)))
            Recolour(*filter, outfits.front().color, outfits[static_cast<std::size_t>(i)].color);
}

void ColourStandSkins::ShowHelmet(GameObject& display, int32_t character, int number) {
    Transform* helmet = FindPart(display.transform(), HELMET_PART);
    if (!helmet) return;
    const std::vector<Color>& colors = GarageScene::Catalogue().helmetColors;
    int shown = number;
    // A number equal to the size is still valid because helmets count from 1: with six colours, 6
    // takes index 5.
    if (number < 0 || static_cast<std::size_t>(number) > colors.size()) {
        Log::Error(Log::Cat("Garage: helmet ", number, " of rider ", character,
                            " is not in the catalogue; showing none"));
        shown = 0;
    }
    for (MeshFilter* filter : helmet->gameObject()->GetComponentsInChildren<MeshFilter>(true)) {
        // Here the colour to replace comes from each mesh, not from the catalogue. Number 0 passes
        // it as both colours, which makes Recolour restore the built mesh.
        const Color built = BuiltColour(*filter);
        Recolour(*filter, built, shown == 0 ? built : colors[static_cast<std::size_t>(shown - 1)]);
    }
}

// Once a part has been recoloured its stored mesh is read, since the current one may wear another
// colour.
Color ColourStandSkins::BuiltColour(MeshFilter& filter) {
    const RecolouredMesh* memory = filter.GetComponent<RecolouredMesh>();
    const std::shared_ptr<Mesh>& mesh = memory ? memory->original : filter.mesh;
    return mesh && !mesh->colors.empty() ? mesh->colors.front() : Color::white;
}

void ColourStandSkins::Recolour(MeshFilter& filter, const Color& from, const Color& to) {
    auto* memory = filter.GetComponent<RecolouredMesh>();
    if (!memory) {
        if (!filter.mesh) return;
        // The built mesh must be remembered before filter.mesh is replaced, as later calls start
        // from it.
        memory = filter.gameObject()->AddComponent<RecolouredMesh>();
        memory->original = filter.mesh;
    }
    const Mesh& built = *memory->original;
    if (Near(from, to)) {
        filter.mesh = memory->original; // back to the colour it was built in
        return;
    }
    bool any = false;
    for (const Color& c : built.colors)
        any = any || Near(c, from);
    if (!any) return; // nothing on this part wears the colour
    auto painted = std::make_shared<Mesh>(built);
    for (Color& c : painted->colors)
        if (Near(c, from)) c = Color(to.r, to.g, to.b, c.a);
    painted->version = built.version + 1;
    filter.mesh = std::move(painted);
}

} // namespace zorbel
