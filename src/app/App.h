#pragma once

#include <string>

#include "app/CommandLine.h"

namespace zorbel {

/// The game as a program: reads its content and data folders, runs the frame loop, reports.
class App {
public:
    explicit App(CommandLine options) : m_options(std::move(options)) {}

    /// Runs the game; returns the process exit code.
    int Run();

private:
    CommandLine m_options;
};

} // namespace zorbel
