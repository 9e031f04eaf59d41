/*
 * Polls the stored money every frame and redraws the text only when the figure differs from the
 * one last shown.
 */
#include "scoring/results/GameMoneyText.h"

#include "engine/GameObject.h"
#include "progress/GamePrefs.h"
#include "scoring/results/StatsNumberText.h"
#include "ui/text/AtlasText.h"

namespace zorbel {

namespace {
std::uint64_t StoredMoney() {
    return GamePrefs::instance ? GamePrefs::Money() : 0;
}
} // namespace

void GameMoneyText::Awake() {
    m_text = GetComponent<AtlasText>();
}

void GameMoneyText::Start() {
    // Drawn without comparing: a stored 0 equals the initial m_currentMoney, so Update alone would
    // leave it undrawn.
    Show(StoredMoney());
}

void GameMoneyText::Update() {
    if (const std::uint64_t money = StoredMoney(); money != m_currentMoney) Show(money);
}

void GameMoneyText::Show(std::uint64_t money) {
    m_currentMoney = money;
    if (AtlasText* text = m_text.Get()) {
        text->text = StatsNumberText::Grouped(money);
        text->RefreshText();
    }
}

} // namespace zorbel
