#pragma once
#include <string>

namespace engine {

// Where a sound source went wrong: its file, the 1-based line (0 when the
// problem is the file as a whole) and what is wrong there.
struct SynthError {
    std::string file;
    int line = 0;
    std::string message;

    // "file:line: message", the form editors and terminals jump to.
    std::string text() const { return file + ":" + std::to_string(line) + ": " + message; }
};

}  // namespace engine
