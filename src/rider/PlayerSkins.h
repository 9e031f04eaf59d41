#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "rider/CharacterSkin.h"
#include "rider/MotocycleSkin.h"

namespace zorbel {

class Material;
class MeshRenderer;
class Transform;

/// The dressable parts of a rider on a motorcycle (the race's model and the garage's display model alike):
/// the renderers that outfits and paints dress, where a helmet goes, the outfits and paints on offer, and the
/// ratings the garage stand shows. At start it puts on the saved outfit and paint, unless the garage is open
/// (the garage dresses its display model itself).
class PlayerSkins : public Component {
public:
    /// The renderers each kind of skin dresses, one material each, in the skin lists' order.
    std::vector<Ref<MeshRenderer>> character;
    std::vector<Ref<MeshRenderer>> vehicle;
    std::vector<Ref<MeshRenderer>> comand;
    std::vector<Ref<MeshRenderer>> frontWheel;
    std::vector<Ref<MeshRenderer>> backWheel;
    /// Where a helmet is attached.
    Ref<Transform> headBone;
    /// The outfits and the paints on offer, numbered as the progress record numbers them.
    std::vector<CharacterSkin> characterSkins;
    std::vector<MotocycleSkin> motocycleSkins;
    /// What the garage stand shows as the motorcycle's power, weight, nitro and shield.
    int32_t HPdetail = 110;
    int32_t Wdetail = 128;
    int32_t Ndetail = 3;
    int32_t Sdetail = 30;

    /// Puts on outfit `index`; a number outside the list (damaged save data) is logged and outfit 0 is worn.
    void ApplyCharacterSkin(int32_t index);
    /// Puts on paint `index`, with the same fallback.
    void ApplyMotocycleSkin(int32_t index);
    /// The outfit and the paint last put on (-1: none yet).
    int32_t CharacterSkinIndex() const { return m_characterSkin; }
    int32_t MotocycleSkinIndex() const { return m_motocycleSkin; }

    /// Gives each renderer its material from `materials` (past the list's end, the last one).
    static void Dress(const std::vector<Ref<MeshRenderer>>& renderers,
                      const std::vector<std::shared_ptr<Material>>& materials);

    void Start() override;

private:
    int32_t m_characterSkin = -1;
    int32_t m_motocycleSkin = -1;
};

} // namespace zorbel
