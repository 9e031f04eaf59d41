#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace zorbel {

/// Composite formatting into a caller's fixed buffer, never allocating: "{0}:{1:D2}.{2:D1}" style items with
/// an argument index and an optional format — Dn (integer padded to n digits), Fn (n decimals), N or Nn
/// (thousands grouped with '.', n decimals after ',', as the game's money reads). "{{" and "}}" write braces.
/// Items that name a missing argument or a bad format write nothing; output stops where the buffer ends.
class CompositeFormat {
public:
    /// One argument: a whole number, a real number or a text.
    struct Arg {
        enum class Kind { Signed, Unsigned, Real, Text } kind = Kind::Signed;
        std::int64_t i = 0;
        std::uint64_t u = 0;
        double d = 0.0;
        std::string_view s;
        bool single = false; // a float: its default text is the shortest that reads back as that float

        Arg() = default;
        template <std::signed_integral T>
        Arg(T value) : kind(Kind::Signed), i(value) {} // NOLINT: implicit, for argument packs
        template <std::unsigned_integral T>
        Arg(T value) : kind(Kind::Unsigned), u(value) {} // NOLINT
        template <std::floating_point T>
        Arg(T value) // NOLINT
            : kind(Kind::Real), d(static_cast<double>(value)), single(sizeof(T) == sizeof(float)) {}
        Arg(std::string_view value) : kind(Kind::Text), s(value) {} // NOLINT
        Arg(const char* value) : kind(Kind::Text), s(value) {}      // NOLINT
    };

    /// Writes `format` with `args` into `out`; returns the number of chars written (no terminator).
    static std::size_t Write(std::span<char> out, std::string_view format, std::span<const Arg> args);

    template <typename... Args>
    static std::size_t Format(std::span<char> out, std::string_view format, const Args&... args) {
        const std::array<Arg, sizeof...(Args)> packed{Arg(args)...};
        return Write(out, format, packed);
    }

    /// The default text of one argument (decimal for numbers, shortest round trip for reals).
    static std::size_t WriteValue(std::span<char> out, const Arg& arg);
};

} // namespace zorbel
