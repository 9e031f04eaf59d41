#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

namespace zorbel {

/// The settings page's tabs: one page of controls shown at a time, its tab lit.
class SettingsTabs : public Component {
public:
    std::vector<Ref<GameObject>> pages;
    std::vector<Ref<Image>> tabs;

    void Show(int index);
    int shown() const { return m_shown; }

    void Awake() override { Show(0); }

private:
    int m_shown = -1;
};

} // namespace zorbel
