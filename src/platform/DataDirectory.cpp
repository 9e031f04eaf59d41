/*
 * Picks the folder for the game's files and, as a separate step, creates it. Resolve prefers a
 * non-empty override and otherwise goes to Default, which tries XDG_DATA_HOME, then HOME, then a
 * folder under the working directory. Choosing a path creates nothing, so Ensure has to run before
 * the first write.
 */
#include "platform/DataDirectory.h"

#include "engine/Log.h"

#include <cstdlib>
#include <string_view>
#include <system_error>

namespace zorbel {

namespace {

constexpr const char* APP_FOLDER = "zorbel";
constexpr const char* FALLBACK_FOLDER = "zorbel-data";

// A string_view must not be built from a null pointer, so an unset variable reads as an empty one.
std::string_view Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::filesystem::path Absolute(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::path result = std::filesystem::absolute(path, ec);
    // With /home/u as working directory, a/../b becomes /home/u/b; if that directory can't be
    // read, the path stays as given.
    return ec ? path : result.lexically_normal();
}

} // namespace

std::filesystem::path DataDirectory::Default() {
    std::filesystem::path xdg(Env("XDG_DATA_HOME"));
    if (!xdg.empty()) {
        if (xdg.is_absolute()) return xdg / APP_FOLDER;
        // The XDG rules say a relative path is invalid and must be ignored.
        Log::Warning(Log::Cat("XDG_DATA_HOME is not an absolute path (", xdg.string(), "); ignored"));
    }
    std::filesystem::path home(Env("HOME"));
    if (!home.empty()) return home / ".local" / "share" / APP_FOLDER;
    std::filesystem::path fallback = Absolute(FALLBACK_FOLDER);
    Log::Error(Log::Cat("Neither XDG_DATA_HOME nor HOME is set; keeping game data in ", fallback.string()));
    return fallback;
}

std::filesystem::path DataDirectory::Resolve(const std::optional<std::filesystem::path>& overrideDir) {
    if (!overrideDir) return Default();
    if (overrideDir->empty()) {
        Log::Warning("The data folder given is empty; using the default one");
        return Default();
    }
    return Absolute(*overrideDir);
}

bool DataDirectory::Ensure(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // create_directories returns false for a folder that already exists, so success is judged by
    // the error code and a second look.
    if (!ec && std::filesystem::is_directory(dir, ec)) return true;
    Log::Error(Log::Cat("Cannot create the data folder ", dir.string(), ": ",
                        ec ? ec.message() : std::string("a file is in the way")));
    return false;
}

} // namespace zorbel
