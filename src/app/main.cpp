/*
 * Turns the command line into an exit code: 2 with a message on stderr for bad options, 0 after
 * printing help, otherwise the result of App's Run.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    zorbel::ParseResult parsed = zorbel::ParseCommandLine(args);
    if (!parsed.ok()) {
        std::fprintf(stderr, "zorbel: %s\nTry 'zorbel --help' for the options.\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(zorbel::UsageText().c_str(), stdout);
        return 0;
    }
    return zorbel::App(parsed.options).Run();
}
