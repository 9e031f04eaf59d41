#include "scoring/results/GameSkullText.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "progress/GamePrefs.h"
#include "scoring/results/StatsNumberText.h"
#include "ui/text/AtlasText.h"

namespace zorbel {

namespace {
// Without a progress record there is nothing to count; reading one would only stand in an empty record.
int StoredSkulls() {
    return GamePrefs::instance ? std::max(0, GamePrefs::Skulls()) : 0;
}
} // namespace

void GameSkullText::Awake() {
    m_text = GetComponent<AtlasText>();
}

void GameSkullText::Start() {
    Show(StoredSkulls());
}

void GameSkullText::Update() {
    if (const int skulls = StoredSkulls(); skulls != m_currentSkulls) Show(skulls);
}

void GameSkullText::Show(int skulls) {
    m_currentSkulls = skulls;
    if (AtlasText* text = m_text.Get()) {
        text->text = StatsNumberText::Grouped(static_cast<std::uint64_t>(skulls));
        text->RefreshText();
    }
}

} // namespace zorbel
