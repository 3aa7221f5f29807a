#include "engine/audio/AudioLibrary.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <tuple>

#include "engine/audio/MusicParser.h"
#include "engine/audio/MusicRenderer.h"
#include "engine/audio/SoundEffectParser.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

#ifndef MIRELIGHT_SOURCE_DIR
#define MIRELIGHT_SOURCE_DIR "."
#endif

namespace engine {
namespace fs = std::filesystem;

std::string AudioLibrary::defaultRoot() { return std::string(MIRELIGHT_SOURCE_DIR) + "/assets"; }

std::shared_ptr<const AudioClip> AudioLibrary::synthesize(std::string_view text, const std::string& file,
                                                          const std::string& name, bool music, int sampleRate,
                                                          SynthError& error) {
    if (music) {
        MusicScore score;
        if (!MusicParser::parse(text, file, score, error)) return nullptr;
        auto result = MusicRenderer::render(score, sampleRate);
        return std::make_shared<AudioClip>(name, sampleRate, 1, std::move(result.samples), result.loopStartFrame);
    }
    SoundEffect effect;
    if (!SoundEffectParser::parse(text, file, effect, error)) return nullptr;
    return std::make_shared<AudioClip>(name, sampleRate, 1, effect.render(sampleRate));
}

bool AudioLibrary::load(const std::string& root, int sampleRate, int threads) {
    const auto started = std::chrono::steady_clock::now();
    clips_.clear();
    effects_.clear();
    music_.clear();
    errors_.clear();

    struct Job {
        std::string path, name;
        bool music = false;
        std::shared_ptr<const AudioClip> clip;
        SynthError error;
    };
    std::vector<Job> jobs;
    for (auto [folder, ext, music] : {std::tuple{"sfx", ".sfx", false}, std::tuple{"music", ".mml", true}}) {
        fs::path dir = fs::path(root) / "audio" / folder;
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) {
            errors_.push_back({dir.string(), 0, "sound folder is missing"});
            continue;
        }
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(dir, ec))
            if (entry.is_regular_file() && entry.path().extension() == ext) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const auto& f : files) jobs.push_back({f.string(), f.stem().string(), music, nullptr, {}});
    }

    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < jobs.size();) {
            Job& job = jobs[i];
            std::ifstream in(job.path, std::ios::binary);
            if (!in) {
                job.error = {job.path, 0, "cannot read the file"};
                continue;
            }
            std::stringstream text;
            text << in.rdbuf();
            job.clip = synthesize(text.str(), job.path, job.name, job.music, sampleRate, job.error);
        }
    };
    int count = threads > 0 ? threads : platform::workerThreads();
    count = std::min<int>(count, static_cast<int>(jobs.size()));
    std::vector<std::thread> pool;
    for (int t = 1; t < count; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();

    for (auto& job : jobs) {
        if (!job.clip) {
            errors_.push_back(job.error);
            continue;
        }
        if (clips_.count(job.name)) {
            // The game asks by name alone, so an effect and a piece of music
            // may not share one.
            errors_.push_back({job.path, 0, "another sound is already called \"" + job.name + "\""});
            continue;
        }
        (job.music ? music_ : effects_).push_back(job.name);
        clips_[job.name] = std::move(job.clip);
    }
    for (const auto& e : errors_) Log::error(e.text());
    loadSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return errors_.empty();
}

std::shared_ptr<const AudioClip> AudioLibrary::find(std::string_view name) const {
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    Log::error("Audio: no clip named \"" + std::string(name) + "\"");
    return nullptr;
}

bool AudioLibrary::contains(std::string_view name) const { return clips_.find(name) != clips_.end(); }

}  // namespace engine
