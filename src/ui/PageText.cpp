/*
 * Looks an entry up by key, passing its English as fallback.
 */
#include "ui/PageText.h"

#include "ui/lang/LanguageManager.h"

namespace zorbel {

const char* SayText(const PageText& text) {
    return LanguageManager::Say(text.key, text.english);
}

} // namespace zorbel
