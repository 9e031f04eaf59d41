/*
 * Turns unsafe screen margins, given in pixels, into anchor fractions that shrink the element's
 * rectangle. The insets are shared by the whole engine context, while extraMargin belongs to one
 * element. ApplyLayout reads both again on every call, so a changed value takes effect the next
 * time it runs.
 */
#include "engine/ui/SafeArea.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace zorbel {

void SafeArea::Awake() {
    UISystem::Of(Engine::Current()).RegisterPart(this);
}

namespace {
// The screen's unsafe edges, kept with the engine's screen.
struct ScreenInsets {
    Vector4 insets;
};
} // namespace

void SafeArea::SetScreenInsets(const Vector4& insets) {
    EngineContext::Current().Get<ScreenInsets>().insets =
        Vector4(std::max(insets.x, 0.0f), std::max(insets.y, 0.0f), std::max(insets.z, 0.0f),
                std::max(insets.w, 0.0f));
}

const Vector4& SafeArea::screenInsets() {
    return EngineContext::Current().Get<ScreenInsets>().insets;
}

void SafeArea::ApplyLayout() {
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const Vector4& s_insets = screenInsets();
    // With a width of 2000, an inset of 80 and a margin of 20 give 100 / 2000 = 0.05. The cap of
    // 0.5 per side keeps the minimum anchor from passing the maximum.
    const float left = std::clamp((s_insets.x + extraMargin.x) / w, 0.0f, 0.5f);
    const float bottom = std::clamp((s_insets.y + extraMargin.y) / h, 0.0f, 0.5f);
    const float right = std::clamp((s_insets.z + extraMargin.z) / w, 0.0f, 0.5f);
    const float top = std::clamp((s_insets.w + extraMargin.w) / h, 0.0f, 0.5f);
    rt->SetAnchors(Vector2(left, bottom), Vector2(1.0f - right, 1.0f - top));
    rt->SetAnchoredPosition(Vector2(0, 0));
    rt->SetSizeDelta(Vector2(0, 0));
}

} // namespace zorbel
