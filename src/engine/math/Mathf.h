#pragma once

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

namespace zorbel {

/// Scalar helpers and constants shared by all game code. Angles are degrees unless a function says radians
/// (the trigonometric wrappers take radians, as the C library does; multiply by Deg2Rad first).
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    /// The smallest positive normal float (FLT_MIN). Denormals are avoided on purpose: mobile GPUs and
    /// flush-to-zero builds treat them as zero, so a denormal epsilon would silently compare equal to 0.
    static constexpr float Epsilon = FLT_MIN;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static constexpr float Abs(float v) { return v < 0.0f ? -v : v; }
    static constexpr int Abs(int v) { return v < 0 ? -v : v; }
    /// 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }

    static constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

    /// Interpolates from a to b; t is clamped to 0..1.
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    /// Where v lies between a and b, clamped to 0..1; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float v) {
        return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
    }

    /// Wraps t into 0..length.
    static float Repeat(float t, float length) {
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    /// Bounces t back and forth between 0 and length.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }
    /// The shortest signed difference from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    /// Interpolates angles (degrees) the shortest way round; t is clamped to 0..1.
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

    /// Moves current toward target by at most maxDelta, never past it.
    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    /// MoveTowards for angles in degrees, going the shortest way round.
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        const float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        return MoveTowards(current, current + delta, maxDelta);
    }
    /// Hermite ease between from and to; t is clamped to 0..1.
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    /// Critically damped spring toward target: never overshoots, speed limited to maxSpeed.
    /// velocity is the caller's state between calls; a non-positive deltaTime leaves everything as is.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);

    /// True when a and b differ by less than a relative 1e-6 (or by a few Epsilon near zero).
    static constexpr bool Approximately(float a, float b) {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    static float Floor(float v) { return std::floor(v); }
    static float Ceil(float v) { return std::ceil(v); }
    /// Rounds to the nearest integer, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
    /// Done by hand so the result never depends on the FPU rounding mode.
    static float Round(float v) {
        const float lower = std::floor(v);
        const float fraction = v - lower; // exact for every float
        if (fraction > 0.5f) return lower + 1.0f;
        if (fraction < 0.5f) return lower;
        return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
    }
    static int FloorToInt(float v) { return ToIntSaturated(std::floor(v)); }
    static int CeilToInt(float v) { return ToIntSaturated(std::ceil(v)); }
    /// Round to nearest, halves to even, like Round.
    static int RoundToInt(float v) { return ToIntSaturated(Round(v)); }

    static float Sqrt(float v) { return std::sqrt(v); }
    static float Sin(float radians) { return std::sin(radians); }
    static float Cos(float radians) { return std::cos(radians); }
    static float Tan(float radians) { return std::tan(radians); }
    static float Asin(float v) { return std::asin(v); }
    static float Acos(float v) { return std::acos(v); }
    static float Atan(float v) { return std::atan(v); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Pow(float base, float exponent) { return std::pow(base, exponent); }
    static float Exp(float v) { return std::exp(v); }
    /// Natural logarithm.
    static float Log(float v) { return std::log(v); }
    static float Log(float v, float base) { return std::log(v) / std::log(base); }
    static float Log10(float v) { return std::log10(v); }

    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

private:
    // Float to int without the undefined behaviour of an out-of-range cast: saturates, NaN gives 0.
    static int ToIntSaturated(float v) {
        if (!(v == v)) return 0;
        if (v >= 2147483648.0f) return INT_MAX;
        if (v <= -2147483648.0f) return INT_MIN;
        return static_cast<int>(v);
    }
};

} // namespace zorbel
