#include "menus/garage/GarageIndicators.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LevelManager.h"
#include "menus/garage/Garage.h"
#include "menus/garage/GarageTexts.h"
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
    // A bar is full at the best of the list, so the motorcycles compare at a glance.
    const int best[4] = {s.Best().power, s.Best().weight, s.Best().nitro, s.Best().shield};
    for (std::size_t i = 0; i < 4; ++i) {
        if (Image* bar = bars[i].Get())
            bar->SetFillAmount(static_cast<float>(values[i]) /
                               static_cast<float>(std::max({best[i], values[i], 1})));
        Set(figures[i], std::to_string(values[i]), i);
    }
    Set(name, s.Name(), 4);
    Set(price, "$ " + StringUtility::Grouped(s.Price()), 5);
    Set(skullText, "x" + std::to_string(s.Skulls()), 6);
    Set(coins, StringUtility::Grouped(GamePrefs::Money()), 7);
    Set(skulls, std::to_string(GamePrefs::Skulls()), 8);
    // Read as it shows: the level flow picks the first level for a new player after the page is built.
    const std::string level = GamePrefs::SelectedLevel();
    if (!m_shownLevel || level != *m_shownLevel) {
        if (Text* t = nextLevel.Get()) {
            // The player knows a level by its number, as the map and the pre-race page show it.
            const int index = level.empty() ? -1 : LevelManager::GetLevelIndex(level);
            t->SetText(index < 0 ? std::string()
                                 : FillGarageText(Say(GarageText::NextLevel), std::to_string(index + 1)));
            t->gameObject()->SetActive(index >= 0);
        }
        m_shownLevel = level;
    }

    const bool owned = s.IsAvailable();
    const bool skullsShort = GamePrefs::Skulls() < s.Skulls();
    const std::int64_t state = (owned ? 1 : 0) | (skullsShort ? 2 : 0) | (s.IsCommingSoon() ? 4 : 0);
    if (state == m_shownState) return;
    m_shownState = state;
    if (GameObject* badge = skullBlock.Get()) badge->SetActive(!owned && skullsShort);
    if (GameObject* tag = block.Get()) tag->SetActive(!owned && !skullsShort && !s.IsCommingSoon());
}

} // namespace zorbel
