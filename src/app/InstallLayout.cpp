#include "app/InstallLayout.h"

#include <system_error>

#ifndef ZORBEL_CONTENT_DIR
#define ZORBEL_CONTENT_DIR "content"
#endif
#ifndef ZORBEL_SOUND_DIR
#define ZORBEL_SOUND_DIR "audio"
#endif
// The install's data folder seen from its bin folder (CMake works it out from the install's folders).
#ifndef ZORBEL_DATA_FROM_BIN
#define ZORBEL_DATA_FROM_BIN "../share/zorbel"
#endif

namespace zorbel {

namespace {

// The install's own data folder, found from where the running binary really is (through any symlink),
// so an install moved elsewhere or unpacked from a tarball still finds its files.
std::filesystem::path RunningInstall() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : InstallLayout::InstalledDataDir(self);
}

} // namespace

std::filesystem::path InstallLayout::InstalledDataDir(const std::filesystem::path& executable) {
    const std::filesystem::path data = (executable.parent_path() / ZORBEL_DATA_FROM_BIN).lexically_normal();
    std::error_code ec;
    return std::filesystem::is_regular_file(data / "content" / "levels.json", ec) ? data
                                                                                  : std::filesystem::path();
}

std::filesystem::path InstallLayout::ContentDir() {
    const std::filesystem::path install = RunningInstall();
    return install.empty() ? std::filesystem::path(ZORBEL_CONTENT_DIR) : install / "content";
}

std::filesystem::path InstallLayout::SoundDir() {
    const std::filesystem::path install = RunningInstall();
    return install.empty() ? std::filesystem::path(ZORBEL_SOUND_DIR) : install / "audio";
}

} // namespace zorbel
