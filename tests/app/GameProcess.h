#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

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

} // namespace zorbel::apptest
