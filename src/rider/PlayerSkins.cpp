/*
 * Resolves saved skin numbers to outfits and paints and puts their materials on the rider's
 * renderers. Start reads both numbers from the progress record, Pick corrects any that do not fit
 * the list, and the chosen skin's Apply calls back into Dress for each group of parts it covers.
 */
#include "rider/PlayerSkins.h"

#include "engine/Log.h"
#include "engine/render/MeshRenderer.h"
#include "rider/PlayerManager.h"
#include "rider/RiderProgress.h"

namespace zorbel {

namespace {
// The skin a saved number names; a number past the list falls back to the first skin (or none at all).
template <typename S>
const S* Pick(const std::vector<S>& skins, int32_t& index, const char* what) {
    // The index is corrected in place, so the caller stores what is really worn: -1 for an empty
    // list, 0 for a number out of range. Number 0 with an empty list is the ordinary default and
    // is not logged.
    if (skins.empty()) {
        if (index != 0) Log::Warning(Log::Cat("PlayerSkins: no ", what, "s to choose ", index, " from"));
        index = -1;
        return nullptr;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= skins.size()) {
        Log::Error(Log::Cat("PlayerSkins: ", what, " ", index, " is not among the ", skins.size(),
                            " on offer; ", what, " 0 is worn"));
        index = 0;
    }
    return &skins[static_cast<std::size_t>(index)];
}
} // namespace

void CharacterSkin::Apply(PlayerSkins& root) const {
    PlayerSkins::Dress(root.character, materials);
    Paint(root.character);
}

void MotocycleSkin::Apply(PlayerSkins& root) const {
    PlayerSkins::Dress(root.comand, comand);
    PlayerSkins::Dress(root.vehicle, vehicle);
    PlayerSkins::Dress(root.frontWheel, frontWheel);
    PlayerSkins::Dress(root.backWheel, backWheel);
    for (const auto* part : {&root.comand, &root.vehicle, &root.frontWheel, &root.backWheel})
        Paint(*part);
}

void PlayerSkins::Dress(const std::vector<Ref<MeshRenderer>>& renderers,
                        const std::vector<std::shared_ptr<Material>>& materials) {
    // An empty list leaves the renderers as they are, and also keeps size() - 1 below from
    // wrapping around. With three renderers and two materials, the materials used are 0, 1 and 1.
    if (materials.empty()) return;
    for (std::size_t i = 0; i < renderers.size(); ++i)
        if (MeshRenderer* r = renderers[i].Get())
            r->SetSharedMaterial(materials[std::min(i, materials.size() - 1)]);
}

void PlayerSkins::ApplyCharacterSkin(int32_t index) {
    if (const CharacterSkin* skin = Pick(characterSkins, index, "outfit")) skin->Apply(*this);
    m_characterSkin = index;
}

void PlayerSkins::ApplyMotocycleSkin(int32_t index) {
    if (const MotocycleSkin* skin = Pick(motocycleSkins, index, "paint")) skin->Apply(*this);
    m_motocycleSkin = index;
}

void PlayerSkins::Start() {
    const PlayerManager* manager = PlayerManager::instance;
    if (manager && manager->isStore) return;
    const RiderProgress& progress = RiderProgress::Current();
    ApplyCharacterSkin(progress.CharacterSkin());
    ApplyMotocycleSkin(progress.MotocycleSkin());
}

} // namespace zorbel
