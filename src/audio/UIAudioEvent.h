#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace zorbel {

/// An interface element's sounds: each pointer event posts its audio event (empty: none) on the audio
/// manager's object, so every interface sound is heard the same wherever the element is.
class UIAudioEvent : public Component,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler {
public:
    std::string onPointerClick = "ui_click";
    std::string onPointerEnter;
    std::string onPointerExit;
    std::string onPointerDown;
    std::string onPointerUp;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

private:
    static void Post(const std::string& event);
};

} // namespace zorbel
