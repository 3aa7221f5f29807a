#pragma once
#include <string>

namespace engine {

class AudioClip;

// Writes clips as 16-bit PCM WAV files so a person can listen to them.
class WavFile {
public:
    static bool write(const std::string& path, const AudioClip& clip);
};

}  // namespace engine
