#include "menus/garage/GarageIndicators.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/garage/Garage.h"
#include "progress/GamePrefs.h"
#include "ui/StringUtility.h"

namespace zorbel {

void GarageIndicators::Set(const Ref<Text>& text, std::string value, std::size_t slot) {
    if (m_shown[slot] == value) return;
    if (Text* t = text.Get()) t->SetText(value);
    m_shown[slot] = std::move(value);
}

void GarageIndicators::Update() {
    const Garage* page = Garage::instace;
    if (!page) return;
    const MotocycleStand& s = page->stand;
    const int values[4] = {s.HP(), s.Weight(), s.Nitro(), s.Shield()};
    for (std::size_t i = 0; i < 4; ++i) {
        if (m_shown[i] != std::to_string(values[i]))
            if (Image* bar = bars[i].Get())
                bar->SetFillAmount(
                    std::clamp(static_cast<float>(values[i]) / std::max(fullBar[i], 1.0f), 0.0f, 1.0f));
        Set(figures[i], std::to_string(values[i]), i);
    }
    Set(name, s.Name(), 4);
    Set(price, "$ " + StringUtility::Grouped(s.Price()), 5);
    Set(skullText, "x" + std::to_string(s.Skulls()), 6);
    Set(coins, StringUtility::Grouped(GamePrefs::Money()), 7);
    Set(skulls, std::to_string(GamePrefs::Skulls()), 8);

    const bool owned = s.IsAvailable();
    const bool skullsShort = GamePrefs::Skulls() < s.Skulls();
    const std::int64_t state = (owned ? 1 : 0) | (skullsShort ? 2 : 0) | (s.IsCommingSoon() ? 4 : 0);
    if (state == m_shownState) return;
    m_shownState = state;
    if (GameObject* badge = skullBlock.Get()) badge->SetActive(!owned && skullsShort);
    if (GameObject* tag = block.Get()) tag->SetActive(!owned && !skullsShort && !s.IsCommingSoon());
}

} // namespace zorbel
