#pragma once

#include "engine/math/Color.h"
#include "menus/garage/StandSkins.h"

namespace zorbel {

class MeshFilter;

/// The stand's skins while the riders have none of their own: the display model is the rider template's
/// generated model, and a paint, an outfit or a helmet recolours the parts built in the first paint, outfit
/// or helmet colour with the catalogue's colour.
class ColourStandSkins final : public StandSkins {
public:
    /// Vertex colours this close (per channel) to a part's built colour count as that colour.
    static constexpr float COLOUR_MATCH = 0.02f;
    /// The part of the generated models the rider sits under, and the rider's helmet.
    static constexpr const char* RIDER_PART = "Seat";
    static constexpr const char* HELMET_PART = "Helmet";
    static constexpr const char* HEAD_PART = "Head";

    GameObject* CreateDisplay(const GameObject& rider, int32_t model, Transform* parent) override;
    GarageCatalogue::Figures Figures(const GameObject& display, int32_t model) const override;
    Transform* Head(GameObject& display) const override;
    Offers MotocycleSkins(const GameObject& display, int32_t model) const override;
    Offers CharacterSkins(const GameObject& display, int32_t character) const override;
    void ApplyMotocycleSkin(GameObject& display, int32_t model, int index) override;
    void ApplyCharacterSkin(GameObject& display, int32_t character, int index) override;
    void ShowHelmet(GameObject& display, int32_t character, int number) override;

    /// Recolours every vertex of `filter`'s mesh built in `from` to `to`, starting from the mesh as it was
    /// built (the mesh is copied first, so the template keeps its own).
    static void Recolour(MeshFilter& filter, const Color& from, const Color& to);
    /// The colour a part's mesh was built with at its first vertex (white when it has none).
    static Color BuiltColour(MeshFilter& filter);
};

} // namespace zorbel
