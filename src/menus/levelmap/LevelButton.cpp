/*
 * Turns saved progress into what a map marker displays, and handles its double tap. Progress is
 * read from GamePrefs and level data from LevelManager; the marker caches a status, which is
 * rebuilt before a refresh switches its objects on or off. Live markers share one list and one
 * panel pointer, so a single choice can repaint the whole map. Markers join the list in Awake and
 * leave it in OnDestroy, which keeps destroyed markers out of it.
 */
#include "menus/levelmap/LevelButton.h"

#include <algorithm>

#include "engine/audio/AudioEvents.h"
#include "flow/LevelManager.h"
#include "menus/levelmap/LevelUI.h"
#include "progress/GamePrefs.h"
#include "ui/StringUtility.h"

namespace zorbel {

namespace {
// Null without a manager or outside the list, so callers must check. The pointer aims into the
// manager's vector and is not for keeping.
const Level* LevelAt(int index) {
    const LevelManager* manager = LevelManager::instance;
    if (!manager || index < 0 || index >= static_cast<int>(manager->levels.size())) return nullptr;
    return &manager->levels[static_cast<std::size_t>(index)];
}
} // namespace

void LevelButton::Awake() {
    if (!s_levelUI) s_levelUI = GameObject::FindObjectOfType<LevelUI>();
    s_buttons->push_back(this);
    if (const Level* level = LevelAt(id - 1)) m_levelName = level->levelName;
    // This comes before the refresh below, so on a new save the first level already shows as open.
    if (const Level* first = LevelAt(0);
        first && GamePrefs::GetLevelStatus(first->levelName) == LevelStatus::Bloked)
        GamePrefs::SetLevelStatus(first->levelName, LevelStatus::Selected);
    UpdateLevelSelected();
    // The unlock flourish plays for a level never finished (the first is open from the start).
    if (Animator* unlock = animationUnlock.Get())
        unlock->SetEnabled(!m_levelName.empty() && GamePrefs::GetLevelLastTime(m_levelName) <= 0.0f &&
                           id != 1);
    m_press = false;
}

void LevelButton::OnDestroy() {
    std::erase(*s_buttons, this);
    // The last marker to go drops the panel, so the next map looks up its own instead of using a
    // stale pointer.
    if (s_buttons->empty()) s_levelUI = nullptr;
}

bool LevelButton::goldBlocked() const {
    return !m_levelName.empty() && GamePrefs::GetLevelGoldBlock(m_levelName);
}

int LevelButton::skullCount() const {
    if (m_levelName.empty()) return 0;
    int n = 0;
    for (SkullType s : {SkullType::Time, SkullType::Coin, SkullType::Combo})
        n += GamePrefs::GetLevelSkull(m_levelName, s) ? 1 : 0;
    return n;
}

void LevelButton::UpdateLevelStatus() {
    // A marker with no level behind it counts as blocked. The Selected bit comes from the saved
    // choice and is added to the cached status alone.
    m_status = m_levelName.empty() ? LevelStatus::Bloked : GamePrefs::GetLevelStatus(m_levelName);
    if (!m_levelName.empty() && m_levelName == GamePrefs::SelectedLevel())
        m_status = m_status | LevelStatus::Selected;
}

void LevelButton::Show(const Ref<GameObject>& object, bool visible) {
    if (GameObject* go = object.Get()) go->SetActive(visible);
}

void LevelButton::UpdateLevelSelected() {
    UpdateLevelStatus();
    Show(blockGold, goldBlocked());
    const bool isBlocked = HasFlag(m_status, LevelStatus::Bloked);
    Show(blocked, isBlocked);
    Show(item, !isBlocked);
    const bool isSelected = HasFlag(m_status, LevelStatus::Selected);
    Show(selected, isSelected);
    Show(unSelected, !isSelected);
    if (skullBlocked) {
        const Level* level = LevelAt(id - 1);
        const int needed = level ? level->unblockSkulls : 0;
        // With 5 needed and 3 won the lock shows "x5"; at 5 won it hides.
        Show(skullBlocked, needed > GamePrefs::Skulls());
        const std::string text = "x" + std::to_string(needed);
        if (Text* t = blockSkullNumber.Get()) t->SetText(text);
        if (Text* t = blockSkullNumberOutline.Get()) t->SetText(text);
    }
    if (Collider* c = hit.Get()) c->SetEnabled(!isBlocked);
    // Only the selected level's marker writes to the panel, so refreshing all markers can't leave
    // another level's stats there.
    if (!m_levelName.empty() && m_levelName == GamePrefs::SelectedLevel())
        if (LevelUI* panel = s_levelUI) panel->UpdateStats(m_levelName);
    ShowSkulls();
    ShowRecordAndAttempts();
}

void LevelButton::ShowSkulls() {
    // Only the count matters: one skull lights the first place, two the first two, three all of them.
    const int count = skullCount();
    Show(timeSkullOn, count >= 1);
    Show(coinSkullOn, count >= 2);
    Show(comboSkullOn, count >= 3);
    const std::pair<const Ref<GameObject>*, const std::shared_ptr<Sprite>*> places[] = {
        {&timeSkullOn, &skullLeftGold}, {&coinSkullOn, &skullCenterGold}, {&comboSkullOn, &skullRightGold}};
    for (const auto& [object, gold] : places) {
        GameObject* go = object->Get();
        Image* image = go ? go->GetComponent<Image>() : nullptr;
        // Below three the plain sprite is put back, so a marker that once showed gold can return
        // to plain.
        const std::shared_ptr<Sprite>& sprite = count == 3 ? *gold : skullPlain;
        if (image && sprite) image->SetSprite(sprite);
    }
}

void LevelButton::ShowRecordAndAttempts() {
    // Both read the selected level's progress, whichever marker shows them.
    const std::string selectedLevel = GamePrefs::SelectedLevel();
    const float best = selectedLevel.empty() ? 0.0f : GamePrefs::GetLevelBestTime(selectedLevel);
    Show(rectodTime, best > 0.0f);
    if (Text* t = newRecord.Get(); t && best > 0.0f) t->SetText(StringUtility::TimeToString(best));
    const Level* level = LevelAt(id - 1);
    // A maxAttempts of 0 means no limit, and the counter stays hidden.
    const bool limited = level && level->maxAttempts != 0;
    Show(attemsObject, limited);
    if (Text* t = attempsText.Get(); t && limited) {
        const int used = selectedLevel.empty() ? 0 : GamePrefs::GetLevelAttemps(selectedLevel);
        t->SetText("x" + std::to_string(level->maxAttempts - used));
    }
}

void LevelButton::OnClick() {
    AudioEvents::Post(ButtonClick, gameObject());
    UpdateLevelStatus();
    // A second tap inside the window: the timer is stopped and the flag cleared, so the pair is
    // used up.
    if (m_press) {
        m_press = false;
        StopRoutine(m_tap);
        LevelManager::LoadStore();
        return;
    }
    m_press = true;
    // An older window must end here, or its timer could clear the flag of the new one too early.
    StopRoutine(m_tap);
    m_tap = StartRoutine(TapWindow());
}

Routine LevelButton::TapWindow() {
    co_await WaitForSeconds(TAP_TIME);
    m_press = false;
}

// Changes the cached bits, not the saves; the next UpdateLevelStatus sets the bit again for the
// saved selection.
void LevelButton::ClearFlags() {
    for (LevelButton* button : *s_buttons)
        button->m_status = button->m_status & ~LevelStatus::Selected;
}

void LevelButton::UpdateLevelSelectedAll() {
    // A copy: a refresh may make a marker's object go, which takes it off the list.
    const std::vector<LevelButton*> buttons = *s_buttons;
    for (LevelButton* button : buttons)
        button->UpdateLevelSelected();
}

} // namespace zorbel
