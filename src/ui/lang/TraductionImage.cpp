/*
 * Sets the sprite whose language matches the manager's current one on the image found at waking.
 */
#include "ui/lang/TraductionImage.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "ui/lang/LanguageManager.h"

namespace zorbel {

void TraductionImage::Awake() {
    m_image = GetComponent<Image>();
    TraductionBehaviour::Awake();
}

void TraductionImage::Translate() {
    Image* image = m_image.Get();
    if (!image) return;
    if (elements.empty()) {
        // Translate runs again on language changes; the flag keeps the error to one log line per
        // component.
        if (!m_reported)
            Log::Error(Log::Cat("TraductionImage on ", gameObject()->name(), " has no pictures"));
        m_reported = true;
        return;
    }
    // This choice stands when no manager runs or no entry matches.
    const Element* shown = &elements.front();
    if (const LanguageManager* manager = LanguageManager::instace) {
        for (const Element& element : elements) {
            if (element.language == manager->CurrentLanguage) {
                shown = &element;
                break;
            }
        }
    }
    image->SetSprite(shown->sprite);
}

} // namespace zorbel
