/*
 * Holds the single generator behind Random's static calls, constructed on first use.
 */
#include "engine/math/Random.h"

namespace zorbel {

RandomGenerator& Random::Generator() {
    static RandomGenerator generator;
    return generator;
}

} // namespace zorbel
