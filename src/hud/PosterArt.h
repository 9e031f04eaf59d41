#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "hud/LanguageSprite.h"

namespace zorbel {

/// The race poster's pictures, painted by code once: a splash in the poster's colour with its words in the
/// title font, for every language the game speaks where the words differ (the wheelie, the fast zone's
/// beginning and end) and once for the combo milestones. Deterministic: the same pixels on every run.
class PosterArt {
public:
    /// The engine's language values.
    static constexpr int ENGLISH = 10, FRENCH = 14, PORTUGUESE = 28, SPANISH = 34;

    /// The shared pictures (painted on the first call).
    static const PosterArt& Get();

    const PosterText& wheelie() const { return m_wheelie; }
    const PosterText& fastZoneBegin() const { return m_fastZoneBegin; }
    const PosterText& fastZoneEnd() const { return m_fastZoneEnd; }
    /// The combo milestone picture of 10, 25, 50 or 100 combos (null for anything else).
    std::shared_ptr<Sprite> combo(int combos) const;
    const std::shared_ptr<Texture>& texture() const { return m_texture; }

    static constexpr int CELL_WIDTH = 512;
    static constexpr int CELL_HEIGHT = 192;

private:
    PosterArt();

    std::shared_ptr<Texture> m_texture;
    PosterText m_wheelie, m_fastZoneBegin, m_fastZoneEnd;
    std::shared_ptr<Sprite> m_combo10, m_combo25, m_combo50, m_combo100;
};

} // namespace zorbel
