#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zorbel {

class GameObject;
class Image;
class Text;

/// What the page shows of the stand and the player, refreshed every frame and redrawn only on a change: the
/// motorcycle's name, its figures (power, weight, nitro, shield) with their bars, its price as "$ 12.000",
/// the skull badge ("x5", while the skulls are short of it and it is not owned) or the for-sale tag (the
/// skulls suffice), and the player's coins and skulls.
class GarageIndicators : public Component {
public:
    /// The figures in the order power, weight, nitro, shield, and the bar of each.
    std::array<Ref<Text>, 4> figures;
    std::array<Ref<Image>, 4> bars;
    /// The largest figure of each kind, where its bar is full.
    std::array<float, 4> fullBar{250.0f, 220.0f, 8.0f, 70.0f};
    Ref<Text> name, price, skullText, coins, skulls;
    Ref<GameObject> skullBlock, block;

    void Update() override;

private:
    void Set(const Ref<Text>& text, std::string value, std::size_t slot);

    std::array<std::string, 12> m_shown;
    std::int64_t m_shownState = -1;
};

} // namespace zorbel
