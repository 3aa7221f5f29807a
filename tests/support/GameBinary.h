#pragma once
#include <sys/wait.h>

#include <cstdlib>
#include <string>

namespace testing_support {

// Runs the game binary with these arguments (shell syntax, so redirections
// work) and returns its exit code; -1 when it died from a signal.
inline int runGameBinary(const std::string& args) {
    const std::string cmd = std::string(MIRELIGHT_BINARY) + " " + args;
    const int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

}  // namespace testing_support
