/*
 * Clamps a row number into its table: with 4 rows, 9 gives 3 and -2 gives 0, both logged.
 */
#include "rider/UpgradeIndex.h"

#include "engine/Log.h"

namespace zorbel {

int32_t ValidUpgradeIndex(int32_t index, std::size_t count) {
    if (index >= 0 && static_cast<std::size_t>(index) < count) return index;
    Log::Error(UPGRADE_INDEX_ERROR);
    if (index < 0 || count == 0) return 0;
    return static_cast<int32_t>(count - 1);
}

} // namespace zorbel
