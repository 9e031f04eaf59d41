#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace zorbel::apptest {

/// What a run of the game binary printed and how it ended.
struct GameRun {
    int exitCode;
    std::string output;
};

/// Runs the game binary with `args` (a shell fragment); stdout, and stderr too unless `withStderr` is false.
inline GameRun RunGameBinary(const std::string& args, bool withStderr = true) {
    std::string command = std::string(ZORBEL_BINARY) + " " + args + (withStderr ? " 2>&1" : " 2>/dev/null");
    GameRun run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        run.output.append(buffer.data(), n);
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

/// A data folder of its own for one run, removed when it goes: runs never share progress or a lock.
class FreshDataDir {
public:
    explicit FreshDataDir(const std::string& label) {
        static int counter = 0; // one process runs the tests of a binary one after another
        m_path = std::filesystem::temp_directory_path() /
                 ("zorbel-run-" + label + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(m_path);
    }
    ~FreshDataDir() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    FreshDataDir(const FreshDataDir&) = delete;
    FreshDataDir& operator=(const FreshDataDir&) = delete;
    const std::filesystem::path& path() const { return m_path; }
    /// The option that points the game at it.
    std::string option() const { return "--data-dir '" + m_path.string() + "'"; }

private:
    std::filesystem::path m_path;
};

/// The last line of a run's output as JSON (a discarded value when it is not JSON).
inline nlohmann::json LastJsonLine(const std::string& output) {
    std::size_t lastLine = output.find_last_of('\n', output.size() >= 2 ? output.size() - 2 : 0);
    return nlohmann::json::parse(lastLine == std::string::npos ? output : output.substr(lastLine + 1),
                                 nullptr, false);
}

} // namespace zorbel::apptest
