/*
 * Turns a screen size into a canvas scale by blending the width and height ratios as logarithms,
 * keeping the last result.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace zorbel {

float CanvasScaler::ScaleFactorFor(int screenWidth, int screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenWidth < 1 || screenHeight < 1)
        return 1.0f;
    const float key[5] = {static_cast<float>(screenWidth), static_cast<float>(screenHeight),
                          referenceResolution.x, referenceResolution.y, matchWidthOrHeight};
    // The initial -1 entries can't match, since sizes below 1 have already returned.
    if (std::equal(key, key + 5, m_cache)) return m_cache[5];
    // For 3840x1080 against 1920x1080 the logs are 1 and 0: match 0 gives 2, match 1 gives 1, and
    // 0.5 about 1.41.
    const float logW = std::log2(key[0] / referenceResolution.x);
    const float logH = std::log2(key[1] / referenceResolution.y);
    std::copy(key, key + 5, m_cache);
    m_cache[5] = std::exp2(Mathf::Lerp(logW, logH, Mathf::Clamp01(matchWidthOrHeight)));
    return m_cache[5];
}

} // namespace zorbel
