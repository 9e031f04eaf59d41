#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zorbel {

class AtlasText;

/// The menus' total of skulls: shows the progress record's skulls at start and again whenever they change.
class GameSkullText : public Component {
public:
    int currentSkulls() const { return m_currentSkulls; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Show(int skulls);

    Ref<AtlasText> m_text;
    int m_currentSkulls = 0;
};

} // namespace zorbel
