// zorbel_icongen: paints the game's desktop icon at the usual sizes, and as SVG, in a hicolor icon tree.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ZorbelIcon.h"
#include "engine/render/Screenshot.h"

namespace {

constexpr const char* USAGE =
    "Usage: zorbel_icongen --out DIR --name NAME [--sizes N,N,...]\n"
    "\n"
    "Paints the game's icon into DIR/<N>x<N>/apps/NAME.png for each size and DIR/scalable/apps/NAME.svg,\n"
    "the same bytes every time.\n"
    "\n"
    "  --out DIR      the icon tree (a hicolor theme folder)\n"
    "  --name NAME    the icon's name, the application's id\n"
    "  --sizes LIST   pixel sizes, 16 to 1024 (default: 16,22,24,32,48,64,128,256,512)\n"
    "  --help         show this text\n";

// Prints the reason and gives the exit code, so callers write `return Fail(...)`.
int Fail(const std::string& message) {
    std::fprintf(stderr, "zorbel_icongen: %s\n", message.c_str());
    return 2;
}

// Replaces the default sizes rather than adding to them. When it returns false the list may hold
// the sizes read so far, so the caller must not use it.
bool ParseSizes(const std::string& text, std::vector<int>& sizes) {
    sizes.clear();
    std::size_t at = 0;
    // Going on while `at` equals the length lets an empty text or a trailing comma count as an
    // empty item, which the number check then refuses: "16,32," fails.
    while (at <= text.size()) {
        const std::size_t comma = std::min(text.find(',', at), text.size());
        int n = 0;
        const auto [end, ec] = std::from_chars(text.data() + at, text.data() + comma, n);
        // The number must fill the whole item, so "16x" and " 16" are refused.
        if (ec != std::errc{} || end != text.data() + comma || n < 16 || n > 1024) return false;
        sizes.push_back(n);
        at = comma + 1;
    }
    return !sizes.empty();
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path out;
    std::string name;
    std::vector<int> sizes = {16, 22, 24, 32, 48, 64, 128, 256, 512};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(USAGE, stdout);
            return 0;
        }
        // Past the help option, each argument needs a value after it, and the value is taken as it
        // comes, even when it starts with dashes.
        if (i + 1 >= argc) return Fail("unknown option or missing value: " + arg);
        const std::string value = argv[++i];
        if (arg == "--out") {
            out = value;
        } else if (arg == "--name") {
            name = value;
        } else if (arg == "--sizes") {
            if (!ParseSizes(value, sizes))
                return Fail("--sizes needs sizes of 16 to 1024, not '" + value + "'");
        } else {
            return Fail("unknown option " + arg);
        }
    }
    if (out.empty() || name.empty() || name.find('/') != std::string::npos)
        return Fail("needs --out DIR and a --name without '/' (--help)");

    const zorbel::IconDesign icon = zorbel::ZorbelIcon::Design();
    std::error_code ec;
    for (int size : sizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path file = out / folder / "apps" / (name + ".png");
        // The error isn't looked at here: without the folder, the save below fails and names the
        // file.
        std::filesystem::create_directories(file.parent_path(), ec);
        const zorbel::ArtCanvas canvas = icon.Paint(size);
        if (!zorbel::Screenshot::SavePng(file.string(), size, size, canvas.pixels()))
            return Fail("can't write " + file.string());
    }
    const std::filesystem::path svg = out / "scalable" / "apps" / (name + ".svg");
    std::filesystem::create_directories(svg.parent_path(), ec);
    // Written under another name and renamed at the end, so a failed write never leaves half a
    // drawing under the final name. The inner block closes the file before the rename.
    const std::filesystem::path temporary = svg.string() + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary);
        file << icon.Svg();
        if (!file.flush()) return Fail("can't write " + svg.string());
    }
    std::filesystem::rename(temporary, svg, ec);
    if (ec) return Fail("can't write " + svg.string() + ": " + ec.message());
    return 0;
}
