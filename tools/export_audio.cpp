// Writes every clip of the game to WAV files so a person can listen to them,
// and prints each clip's peak and RMS level so the set stays balanced.
//
//   export_audio OUT_DIR [--assets ROOT] [--rate HZ]
//
// Levels outside the house range are marked with '!': music RMS should sit
// in -18 .. -14 dBFS (a peak above -0.1 dBFS means the renderer had to round
// it off), effect peaks at or below -3 dBFS.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

namespace {
// The names the game's audio manager asks for.
const char* const expected[] = {
    "Dead",    "Hit1",  "Hit2", "LevelUp", "Lose",  "Melee1", "Melee2", "Range",  "Select", "Win",    "Miss",
    "Thunder", "Slash", "Exp",  "Damage",  "Title", "Home",   "Stage1", "Stage2", "Stage3", "Stage4", "Ending",
};

int usage() {
    std::fprintf(stderr, "usage: export_audio OUT_DIR [--assets ROOT] [--rate HZ]\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    std::string outDir, root = engine::AudioLibrary::defaultRoot();
    int rate = 48000;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--assets" && i + 1 < argc) root = argv[++i];
        else if (a == "--rate" && i + 1 < argc) rate = std::atoi(argv[++i]);
        else if (a == "--help" || a == "-h") return usage();
        else if (!a.empty() && a[0] != '-' && outDir.empty()) outDir = a;
        else return usage();
    }
    if (outDir.empty() || rate < 8000 || rate > 192000) return usage();

    engine::AudioLibrary library;
    bool ok = library.load(root, rate);
    std::printf("synthesis: %.3f s for %zu clips (%d Hz)\n", library.loadSeconds(),
                library.effectNames().size() + library.musicNames().size(), rate);

    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    std::printf("%-10s %-6s %8s %9s %9s %8s\n", "clip", "kind", "seconds", "peak dB", "rms dB", "loop s");
    auto row = [&](const std::string& name, bool music) {
        auto clip = library.find(name);
        if (!clip) return;
        float peak = clip->peakDb(), rms = clip->rmsDb();
        bool bad = music ? (rms < -18.0f || rms > -14.0f || peak > -0.1f) : peak > -3.0f;
        std::printf("%-10s %-6s %8.2f %9.1f %9.1f %8.2f %s\n", name.c_str(), music ? "music" : "sfx", clip->seconds(),
                    peak, rms, static_cast<double>(clip->loopStartFrame()) / clip->sampleRate(), bad ? "!" : "");
        std::string path = (std::filesystem::path(outDir) / (name + ".wav")).string();
        if (!engine::WavFile::write(path, *clip)) {
            engine::Log::error("cannot write " + path);
            ok = false;
        }
    };
    for (const auto& n : library.effectNames()) row(n, false);
    for (const auto& n : library.musicNames()) row(n, true);
    for (const char* n : expected)
        if (!library.contains(n)) {
            engine::Log::error(std::string("missing clip: ") + n);
            ok = false;
        }
    return ok ? 0 : 1;
}
