/*
 * Turns the sound descriptions under a root folder into clips looked up by name. Loading reads and
 * parses the files on several threads, then registers the results on the calling thread; music may
 * instead be parsed at once and registered as a pending clip with a piece queued for a background
 * thread. The queue holds indices into the list of pieces, and a piece's state, guarded by one
 * lock, decides which thread renders it. A game-side call can reorder the queue, render a piece
 * itself or wait for it. The background thread has to be stopped before the pieces are cleared.
 */
#include "engine/audio/AudioLibrary.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <tuple>

#include "engine/audio/MusicParser.h"
#include "engine/audio/MusicRenderer.h"
#include "engine/audio/SoundEffectParser.h"
#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/platform/Platform.h"

#ifndef MIRELIGHT_SOURCE_DIR
#define MIRELIGHT_SOURCE_DIR "."
#endif

namespace engine {
namespace fs = std::filesystem;

std::string AudioLibrary::defaultRoot() { return std::string(MIRELIGHT_SOURCE_DIR) + "/assets"; }

// Returns null with `error` filled by the parser when the text does not parse. Both kinds come out
// mono; only music passes a loop start, so a looping effect restarts at frame 0.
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

AudioLibrary::~AudioLibrary() { stopBackground(); }

// The lock is released before the join because the worker needs it to mark its current piece done.
// The pieces go only after the join, since the worker renders through a reference into them
// without the lock.
void AudioLibrary::stopBackground() {
    if (background_.joinable()) {
        {
            std::lock_guard<std::mutex> g(lock_);
            queue_.clear();  // what is being made is finished; nothing more starts
        }
        background_.join();
    }
    pieces_.clear();
}

// The caller must hold the lock. State 0 is waiting, 1 is being made and 2 is done; the step from
// 0 to 1 happens once, so a piece is never rendered twice.
bool AudioLibrary::claim(Piece& piece) const {
    if (piece.state != 0) return false;
    piece.state = 1;
    return true;
}

// Runs without the lock on a piece the caller has claimed, so others can queue and claim
// meanwhile. The clip is filled before the state becomes 2, so whoever wakes on that state finds
// it ready.
void AudioLibrary::render(Piece& piece, bool yielding) const {
    // Sharing the game's processor, the background hands it back every few
    // thousand samples: a waiting frame never stands behind a whole piece.
    MusicRenderer::Pause pause;
    if (yielding) pause = [] { std::this_thread::yield(); };
    auto result = MusicRenderer::render(piece.score, sampleRate_, pause);
    piece.clip->fill(result.samples, result.loopStartFrame);
    std::lock_guard<std::mutex> g(lock_);
    piece.state = 2;
    // Waiters for different pieces share this one condition, so all are woken and each checks its
    // own piece.
    done_.notify_all();
}

void AudioLibrary::backgroundWork() const {
    // With one processor for the whole process, the music is made only in
    // the time the game leaves unused.
    const bool shared = platform::workerThreads() <= 1;
    if (shared) platform::yieldToOtherThreads();
    for (;;) {
        Piece* next = nullptr;
        {
            std::lock_guard<std::mutex> g(lock_);
            // An index whose piece prepare() has already claimed is dropped here and the next one
            // is tried.
            while (!queue_.empty() && !next) {
                Piece& p = pieces_[queue_.front()];
                queue_.erase(queue_.begin());
                if (claim(p)) next = &p;
            }
        }
        if (!next) return;
        render(*next, shared);
    }
}

// Moves the named pieces to the front in the order given and keeps the rest in their old order:
// with queue 0, 1, 2, 3 and names of pieces 2 and 0, it becomes 2, 0, 1, 3. Names that are unknown
// or no longer queued are skipped.
void AudioLibrary::renderFirst(const std::vector<std::string>& names) const {
    std::lock_guard<std::mutex> g(lock_);
    std::vector<size_t> front;
    for (const std::string& n : names)
        for (size_t i = 0; i < pieces_.size(); ++i)
            if (pieces_[i].clip->name() == n && std::find(queue_.begin(), queue_.end(), i) != queue_.end())
                front.push_back(i);
    for (size_t i : queue_)
        if (std::find(front.begin(), front.end(), i) == front.end()) front.push_back(i);
    queue_ = std::move(front);
}

// Blocks until the clip has its samples: renders it on this thread if nobody has started it,
// otherwise waits for the thread that did. A clip that belongs to no piece returns at once.
void AudioLibrary::prepare(const AudioClip& clip) const {
    if (clip.ready()) return;
    std::unique_lock<std::mutex> g(lock_);
    for (Piece& p : pieces_) {
        if (p.clip.get() != &clip) continue;
        if (claim(p)) {
            g.unlock();
            render(p, false);  // needed now: made here rather than waited for
            return;
        }
        done_.wait(g, [&] { return p.state == 2; });
        return;
    }
}

// Unlike prepare(), does not block on rendering while there is a background thread; it only puts
// the piece next in line.
void AudioLibrary::hurry(const AudioClip& clip) const {
    if (clip.ready()) return;
    if (!background_.joinable()) {
        prepare(clip);
        return;
    }
    std::lock_guard<std::mutex> g(lock_);
    for (size_t i = 0; i < pieces_.size(); ++i) {
        if (pieces_[i].clip.get() != &clip) continue;
        auto it = std::find(queue_.begin(), queue_.end(), i);
        // Brings one index to the front without disturbing the others: 4, 7, 9 with 9 hurried
        // becomes 9, 4, 7. A piece already taken from the queue needs nothing.
        if (it != queue_.end()) std::rotate(queue_.begin(), it, it + 1);
        return;
    }
}

void AudioLibrary::waitForMusic() const {
    for (const Piece& p : pieces_) prepare(*p.clip);
}

// Replaces everything loaded before. One bad file does not stop the rest: its error is recorded,
// the other clips stay usable, and the result is false.
bool AudioLibrary::load(const std::string& root, int sampleRate, int threads, bool musicLater) {
    const auto started = std::chrono::steady_clock::now();
    stopBackground();
    sampleRate_ = sampleRate;
    clips_.clear();
    effects_.clear();
    music_.clear();
    errors_.clear();

    struct Job {
        std::string path, name;
        bool music = false;
        std::shared_ptr<const AudioClip> clip;
        SynthError error;
        MusicScore score;  // music made later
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
            if (!entry.is_directory() && entry.path().extension() == ext) files.push_back(entry.path());
        // Directory order is unspecified; sorting keeps the order of names, pieces and errors the
        // same from run to run.
        std::sort(files.begin(), files.end());
        for (const auto& f : files) jobs.push_back({f.string(), f.stem().string(), music, nullptr, {}, {}});
    }

    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // Each index is handed out once and a thread writes only to its own job, so the jobs need
        // no lock as long as the list does not grow.
        for (std::size_t i; (i = next.fetch_add(1)) < jobs.size();) {
            Job& job = jobs[i];
            std::string text, why;
            // A pipe or a device under a sound's name must not hold the start-up.
            if (!RegularFile::read(job.path, text, &why)) {
                // The path and the two characters after it are cut from the reason, as the error
                // holds the path separately.
                job.error = {job.path, 0, why.substr(job.path.size() + 2)};
                continue;
            }
            if (job.music && musicLater) {
                // Checked now, made later.
                if (MusicParser::parse(text, job.path, job.score, job.error))
                    job.clip = AudioClip::pending(job.name, sampleRate, 1);
                continue;
            }
            job.clip = synthesize(text, job.path, job.name, job.music, sampleRate, job.error);
        }
    };
    int count = threads > 0 ? threads : platform::workerThreads();
    count = std::min<int>(count, static_cast<int>(jobs.size()));
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too: a count of 4 means three extra threads.
    // With no jobs none start.
    for (int t = 1; t < count; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();

    for (auto& job : jobs) {
        if (!job.clip) {
            errors_.push_back(job.error);
            continue;
        }
        // Effects were listed before music, so in a clash the effect keeps the name.
        if (clips_.count(job.name)) {
            // The game asks by name alone, so an effect and a piece of music
            // may not share one.
            errors_.push_back({job.path, 0, "another sound is already called \"" + job.name + "\""});
            continue;
        }
        (job.music ? music_ : effects_).push_back(job.name);
        if (!job.clip->ready()) {
            // Taken before the push, the size is the index the new piece will get.
            queue_.push_back(pieces_.size());
            pieces_.push_back({std::move(job.score), std::const_pointer_cast<AudioClip>(job.clip), 0});
        }
        clips_[job.name] = std::move(job.clip);
    }
    // Without threads the pieces wait for prepare(): each is made when first asked for.
    if (!pieces_.empty() && platform::hasThreads()) background_ = std::thread([this] { backgroundWork(); });
    for (const auto& e : errors_) Log::error(e.text());
    loadSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return errors_.empty();
}

// The clip returned may still be pending. A miss is logged, so contains() is the way to ask
// quietly.
std::shared_ptr<const AudioClip> AudioLibrary::find(std::string_view name) const {
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    Log::error("Audio: no clip named \"" + std::string(name) + "\"");
    return nullptr;
}

bool AudioLibrary::contains(std::string_view name) const { return clips_.find(name) != clips_.end(); }

}  // namespace engine
