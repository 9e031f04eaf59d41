/*
 * Looks up the generator in the current EngineContext on each call, caching nothing here.
 */
#include "engine/math/Random.h"

#include "engine/EngineContext.h"

namespace zorbel {

RandomGenerator& Random::Generator() {
    return EngineContext::Current().Get<RandomGenerator>();
}

} // namespace zorbel
