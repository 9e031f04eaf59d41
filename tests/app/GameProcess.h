#pragma once

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zorbel::apptest {

/// What a run of the game binary printed and how it ended.
struct GameRun {
    int exitCode;
    std::string output;
};

/// Runs a shell command; its stdout, and the exit code (-1 when a signal ended it).
inline GameRun RunCommand(const std::string& command) {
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

/// Runs the game binary with `args` (a shell fragment); stdout, and stderr too unless `withStderr` is false.
inline GameRun RunGameBinary(const std::string& args, bool withStderr = true) {
    return RunCommand(std::string(ZORBEL_BINARY) + " " + args + (withStderr ? " 2>&1" : " 2>/dev/null"));
}

/// A data folder of this test process's own: tests of other builds running at the same time never share it.
inline std::filesystem::path TestDataDir(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
}

/// The game binary running in the background, stdout and stderr going to a file; killed at scope end if it
/// is still running.
class BackgroundGame {
public:
    explicit BackgroundGame(const std::vector<std::string>& args)
        : m_output(std::filesystem::temp_directory_path() / ("zorbel-game-" + std::to_string(::getpid()) +
                                                             "-" + std::to_string(Counter()++) + ".out")) {
        std::vector<std::string> all{ZORBEL_BINARY};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        const std::string output = m_output.string();
        std::fflush(nullptr);
        m_pid = ::fork();
        if (m_pid == 0) {
            const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0) ::dup2(fd, 1), ::dup2(fd, 2);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
    }
    ~BackgroundGame() {
        if (m_pid > 0 && !m_ended) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        std::error_code ec;
        std::filesystem::remove(m_output, ec);
    }
    BackgroundGame(const BackgroundGame&) = delete;
    BackgroundGame& operator=(const BackgroundGame&) = delete;

    pid_t pid() const { return m_pid; }
    std::string Output() const {
        std::ifstream in(m_output);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    /// Waits up to `seconds` for `text` in the output; false when it never came or the game ended first.
    bool WaitForOutput(std::string_view text, double seconds = 60.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (Output().find(text) != std::string::npos) return true;
            if (Ended()) return Output().find(text) != std::string::npos;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    void Signal(int signal) { ::kill(m_pid, signal); }
    static constexpr int STILL_RUNNING = -1000;
    /// Waits up to `seconds` for the end: the exit code, minus the signal's number when one ended it, or
    /// STILL_RUNNING.
    int Wait(double seconds = 60.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!Ended() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!m_ended) return STILL_RUNNING;
        return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -WTERMSIG(m_status);
    }

private:
    static int& Counter() {
        static int counter = 0;
        return counter;
    }
    bool Ended() {
        if (!m_ended && ::waitpid(m_pid, &m_status, WNOHANG) == m_pid) m_ended = true;
        return m_ended;
    }

    std::filesystem::path m_output;
    pid_t m_pid = -1;
    bool m_ended = false;
    int m_status = 0;
};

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
