/*
 * Links the slider to the chooser's static sensitivity in both directions.
 */
#include "menus/chooser/SensibilitySlider.h"

#include "engine/GameObject.h"
#include "menus/chooser/SelectControl.h"

namespace zorbel {

void SensibilitySlider::Start() {
    if (!slider) slider = GetComponent<Slider>();
    Slider* s = slider.Get();
    if (!s) return;
    // Set before subscribing and without notifying, so showing the value does not write it back.
    s->SetValueWithoutNotify(SelectControl::sensivility);
    Keep(s->onValueChanged.Subscribe([](float value) { SelectControl::sensivility = value; }));
}

} // namespace zorbel
