/*
 * Builds a default progress record whose language is picked from the system's.
 */
#include "progress/GameData.h"

#include "progress/SystemLanguage.h"

namespace zorbel {

GameData GameData::Create(std::int32_t systemLanguage) {
    GameData data;
    data.language = SystemLanguage::Pick(systemLanguage);
    return data;
}

} // namespace zorbel
