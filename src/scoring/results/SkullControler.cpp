/*
 * Shows a skull's status on the Image beside it, which Awake looks up before setting the dark
 * picture.
 */
#include "scoring/results/SkullControler.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace zorbel {

void SkullControler::Awake() {
    m_image = GetComponent<Image>();
    SetStatus(false);
}

void SkullControler::SetStatus(bool value) {
    m_status = value;
    if (Image* image = m_image.Get()) image->SetSprite(value ? on : off);
}

} // namespace zorbel
