#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

namespace zorbel::test {

// Vectors equal within tol per component, with both values in the failure message.
inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tol = 1e-5f) {
    const Vector3 d = actual - expected;
    if (Mathf::Abs(d.x) <= tol && Mathf::Abs(d.y) <= tol && Mathf::Abs(d.z) <= tol) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not within " << tol << " of " << expected;
}

// Same rotation within maxDegrees, treating q and -q as equal.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float maxDegrees = 1e-3f) {
    if (Quaternion::SameRotation(actual, expected, maxDegrees)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " differs from " << expected << " by "
                                         << Quaternion::Angle(actual, expected) << " degrees";
}

} // namespace zorbel::test
