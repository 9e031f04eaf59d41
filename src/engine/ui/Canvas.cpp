/*
 * Works out a canvas's scale and, on waking, makes sure it has a RectTransform before registering
 * it with the UISystem.
 */
#include "engine/ui/Canvas.h"

#include "engine/EngineContext.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace zorbel {

float Canvas::scaleFactor() const {
    // Searched for on each call until a scaler is found, then remembered; a disabled scaler leaves
    // m_scaleFactor in use.
    if (!m_scaler) m_scaler = gameObject()->GetComponent<CanvasScaler>();
    if (const CanvasScaler* scaler = m_scaler.Get(); scaler && scaler->enabled())
        return scaler->ScaleFactorFor(Screen::width(), Screen::height());
    return m_scaleFactor;
}

void Canvas::SetScaleFactor(float factor) {
    // Zero, negative and NaN factors become 1.
    m_scaleFactor = factor > 0.0f ? factor : 1.0f;
    ++EngineContext::Current().book.rectStamp;
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
    UISystem::Of(Engine::Current()).Register(this);
}

} // namespace zorbel
