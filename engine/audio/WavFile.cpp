/*
 * Builds a 16-bit PCM WAV file in memory, a 44-byte header followed by the samples, and writes it
 * out in one go. Numbers are stored byte by byte, lowest first, so the result does not depend on
 * the machine's byte order.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {
void put16(std::vector<char>& b, std::uint16_t v) {
    b.push_back(static_cast<char>(v & 0xFF));
    b.push_back(static_cast<char>(v >> 8));
}
void put32(std::vector<char>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
// Copies exactly four characters without a terminator, which is why "fmt " needs its trailing
// space.
void tag(std::vector<char>& b, const char* t) { b.insert(b.end(), t, t + 4); }
}  // namespace

bool WavFile::write(const std::string& path, const AudioClip& clip) {
    const auto& s = clip.pcm();
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(s.size() * 2);
    const std::uint16_t channels = static_cast<std::uint16_t>(clip.channels());
    const std::uint32_t rate = static_cast<std::uint32_t>(clip.sampleRate());
    std::vector<char> b;
    b.reserve(44 + dataBytes);
    tag(b, "RIFF");
    // The RIFF size leaves out its own 8 bytes of tag and size: 44 - 8 = 36.
    put32(b, 36 + dataBytes);
    tag(b, "WAVE");
    tag(b, "fmt ");
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, channels);
    put32(b, rate);
    // Bytes per second: 44100 Hz in stereo gives 176400.
    put32(b, rate * channels * 2);
    put16(b, static_cast<std::uint16_t>(channels * 2));
    put16(b, 16);
    tag(b, "data");
    put32(b, dataBytes);
    for (std::int16_t x : s) put16(b, static_cast<std::uint16_t>(x));
    // Binary mode keeps Windows from expanding sample bytes that equal '\n'.
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    out.write(b.data(), static_cast<std::streamsize>(b.size()));
    return static_cast<bool>(out);
}

}  // namespace engine
