#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zorbel {

class AtlasText;

/// The menus' total of coins: shows the progress record's money at start and again whenever it changes.
class GameMoneyText : public Component {
public:
    std::uint64_t currentMoney() const { return m_currentMoney; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Show(std::uint64_t money);

    Ref<AtlasText> m_text;
    std::uint64_t m_currentMoney = 0;
};

} // namespace zorbel
