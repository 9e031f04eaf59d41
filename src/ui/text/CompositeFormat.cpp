/*
 * Writes values and composite formats into a caller's fixed buffer, without allocating. Write
 * scans the format, copies plain characters and hands an item such as {0:D2} to PutArg, which
 * chooses integer digits, PutReal or the plain WriteValue. Output goes through a Sink, which cuts
 * what does not fit, and the functions return the number of characters written, with no
 * terminating zero. For example, "{0:D2}:{1:D2}" with 5 and 7 gives "05:07".
 */
#include "ui/text/CompositeFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zorbel {

namespace {

/// Appends to a fixed buffer, dropping what does not fit.
struct Sink {
    std::span<char> out;
    std::size_t n = 0;
    void Put(char c) {
        if (n < out.size()) out[n++] = c;
    }
    void Put(std::string_view s) {
        for (char c : s)
            Put(c);
    }
};

/// Digits of a magnitude, padded with zeros to `minDigits`, grouped by three with `group` when not 0.
void PutDigits(Sink& sink, std::uint64_t magnitude, int minDigits, char group) {
    // The largest 64-bit value has 20 digits, so 24 places are enough. They are stored lowest
    // digit first.
    char digits[24];
    int count = 0;
    // The body runs at least once, so zero still gives one digit.
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    // Padding stops at 20 digits; 7 with minDigits 3 becomes "007".
    const int total = std::max(count, std::min(minDigits, 20));
    for (int k = total - 1; k >= 0; --k) {
        sink.Put(k < count ? digits[k] : '0');
        // k digits are still to come, so 1234567 gets its separators at k = 6 and k = 3:
        // 1.234.567.
        if (group != 0 && k > 0 && k % 3 == 0) sink.Put(group);
    }
}

std::uint64_t Magnitude(std::int64_t v) {
    // Subtracting as unsigned also handles the lowest int64, whose positive value does not fit the
    // signed type.
    return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

void PutReal(Sink& sink, double value, int decimals, char group, char point) {
    if (!std::isfinite(value)) {
        sink.Put(std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity");
        return;
    }
    decimals = std::min(decimals, 9);
    const double factor = std::pow(10.0, decimals);
    const double rounded = std::round(std::fabs(value) * factor); // half away from zero
    if (rounded >= 1.8e19) { // past what fits a whole number: no grouping, plain digits
        char buffer[64];
        const auto r =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
        sink.Put(std::string_view(buffer, static_cast<std::size_t>(r.ptr - buffer)));
        return;
    }
    // The value is below 2^64 here, so the cast is defined. 1234.5 with 2 decimals is 123450 at
    // scale 100, which splits into 1234 and 50.
    const auto whole = static_cast<std::uint64_t>(rounded);
    const auto scale = static_cast<std::uint64_t>(factor);
    // The sign depends on the rounded value: -0.001 with 2 decimals prints "0.00", not "-0.00".
    if (value < 0 && whole != 0) sink.Put('-');
    PutDigits(sink, whole / scale, 1, group);
    if (decimals > 0) {
        sink.Put(point);
        // Padding keeps the fraction's leading zeros: 1.05 leaves a remainder of 5, written as
        // "05".
        PutDigits(sink, whole % scale, decimals, 0);
    }
}

void PutArg(Sink& sink, const CompositeFormat::Arg& arg, char letter, int precision) {
    using Kind = CompositeFormat::Arg::Kind;
    // Text ignores the format letter and precision.
    if (arg.kind == Kind::Text) {
        sink.Put(arg.s);
        return;
    }
    switch (letter) {
    case 'D':
        if (arg.kind == Kind::Real) return; // integers only
        if (arg.kind == Kind::Signed && arg.i < 0) sink.Put('-');
        PutDigits(sink, arg.kind == Kind::Signed ? Magnitude(arg.i) : arg.u, precision < 0 ? 1 : precision,
                  0);
        return;
    case 'F':
    case 'N': {
        const double v = arg.kind == Kind::Real     ? arg.d
                         : arg.kind == Kind::Signed ? static_cast<double>(arg.i)
                                                    : static_cast<double>(arg.u);
        // Without a precision, the integer 1500 prints as "1.500" with N and "1500.00" with F.
        const int decimals = precision < 0 ? (arg.kind == Kind::Real || letter == 'F' ? 2 : 0) : precision;
        if (arg.kind != Kind::Real && decimals == 0) { // exact for large whole numbers
            if (arg.kind == Kind::Signed && arg.i < 0) sink.Put('-');
            PutDigits(sink, arg.kind == Kind::Signed ? Magnitude(arg.i) : arg.u, 1, letter == 'N' ? '.' : 0);
            return;
        }
        PutReal(sink, v, decimals, letter == 'N' ? '.' : 0, letter == 'N' ? ',' : '.');
        return;
    }
    default:
        // An item with no letter lands here. WriteValue returns only what it wrote into the rest
        // of the buffer, so n cannot pass the end.
        sink.n += CompositeFormat::WriteValue(sink.out.subspan(sink.n), arg);
        return;
    }
}

} // namespace

std::size_t CompositeFormat::WriteValue(std::span<char> out, const Arg& arg) {
    char buffer[64];
    std::to_chars_result r{buffer, {}};
    switch (arg.kind) {
    case Arg::Kind::Signed:
        r = std::to_chars(buffer, buffer + sizeof buffer, arg.i);
        break;
    case Arg::Kind::Unsigned:
        r = std::to_chars(buffer, buffer + sizeof buffer, arg.u);
        break;
    case Arg::Kind::Real:
        // Handled apart so that the spelling is the same as PutReal's, where to_chars would write
        // "nan" or "inf".
        if (!std::isfinite(arg.d)) {
            Sink sink{out};
            PutReal(sink, arg.d, 0, 0, '.');
            return sink.n;
        }
        // Shortest digits depend on the type: 0.1f printed as a double would show
        // 0.10000000149011612.
        r = arg.single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(arg.d))
                       : std::to_chars(buffer, buffer + sizeof buffer, arg.d);
        break;
    case Arg::Kind::Text: {
        Sink sink{out};
        sink.Put(arg.s);
        return sink.n;
    }
    }
    Sink sink{out};
    sink.Put(std::string_view(buffer, static_cast<std::size_t>(r.ptr - buffer)));
    return sink.n;
}

std::size_t CompositeFormat::Write(std::span<char> out, std::string_view format, std::span<const Arg> args) {
    Sink sink{out};
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            sink.Put('}');
            // A doubled brace and a lone one both print a single brace.
            if (i + 1 < format.size() && format[i + 1] == '}') ++i;
            continue;
        }
        if (c != '{') {
            sink.Put(c);
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            sink.Put('{');
            ++i;
            continue;
        }
        const std::size_t close = format.find('}', i);
        if (close == std::string_view::npos) break; // an unclosed item ends the text
        const std::string_view item = format.substr(i + 1, close - i - 1);
        i = close;
        const std::size_t colon = item.find(':');
        const std::string_view index = item.substr(0, colon);
        std::size_t at = 0;
        const auto parsed = std::from_chars(index.data(), index.data() + index.size(), at);
        // An index that is empty, has extra characters or is past the arguments drops the item and
        // prints nothing for it.
        if (parsed.ec != std::errc() || parsed.ptr != index.data() + index.size() || at >= args.size())
            continue;
        char letter = 0;
        int precision = -1;
        if (colon != std::string_view::npos) {
            const std::string_view how = item.substr(colon + 1);
            if (how.empty()) continue;
            letter = static_cast<char>(how[0] & ~0x20); // d and D alike
            // A letter alone leaves precision at -1, which PutArg reads as the default for that
            // letter.
            if (how.size() > 1) {
                const auto p = std::from_chars(how.data() + 1, how.data() + how.size(), precision);
                if (p.ec != std::errc() || p.ptr != how.data() + how.size()) continue;
            }
            // Other letters drop the item too, so PutArg sees only D, F, N or no letter.
            if (letter != 'D' && letter != 'F' && letter != 'N') continue;
        }
        PutArg(sink, args[at], letter, precision);
    }
    return sink.n;
}

} // namespace zorbel
