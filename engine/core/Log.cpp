/*
 * Sends each diagnostic line to stderr, a size-limited file, an in-memory list and the registered
 * listeners, all from one game thread. A line written on another thread is only queued under a
 * mutex; when the game thread delivers the queue, each line passes through the same write path as
 * its own. All of it works on one function-local state, created on first use, which also makes
 * that first caller the game thread until another is bound.
 */
#include "engine/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/RegularFile.h"

namespace engine {
namespace {
struct LogState {
    std::vector<Log::Line> lines;
    std::FILE* file = nullptr;
    std::string path;
    std::uintmax_t fileBytes = 0;
    bool echo = true;
    std::map<int, Log::Listener> listeners;
    // Ids start at 1, which leaves 0 free for callers such as Engine to mean "no listener".
    int nextId = 1;
    // Lines from other threads (the save writer) wait here for the game thread.
    std::thread::id gameThread = std::this_thread::get_id();
    std::mutex pendingMutex;
    std::vector<Log::Line> pending;
};
LogState& state() {
    static LogState s;
    return s;
}

// The full log becomes the one old log (an older one goes) and a new one starts.
void rotate(LogState& s) {
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    std::error_code ec;
    std::filesystem::rename(s.path, Log::oldFilePath(s.path), ec);
    // If the rename failed, the full log is still at this path and mode "w" would erase it, so
    // file logging stops instead.
    s.file = ec ? nullptr : std::fopen(s.path.c_str(), "w");
    s.fileBytes = 0;
    if (!s.file) std::fprintf(stderr, "[error] the log %s could not be started anew; it is off\n", s.path.c_str());
}

void write(Log::Level level, std::string_view text) {
    auto& s = state();
    Log::Line line{level, std::string(text)};
    if (std::this_thread::get_id() != s.gameThread) {
        // Listeners and the file belong to the game thread.
        std::lock_guard lock(s.pendingMutex);
        s.pending.push_back(std::move(line));
        return;
    }
    const char* tag = level == Log::Level::Error ? "[error] " : "[info] ";
    if (s.echo) std::fprintf(stderr, "%s%s\n", tag, line.text.c_str());
    if (s.file) {
        const int n = std::fprintf(s.file, "%s%s\n", tag, line.text.c_str());
        std::fflush(s.file);
        if (n > 0) s.fileBytes += static_cast<std::uintmax_t>(n);
        // Checked after the write, so a line is never split between files: at 1048570 bytes, a
        // 20-byte line is written whole, then the file rotates.
        if (s.fileBytes >= Log::kMaxFileBytes) rotate(s);
    }
    // Keep memory bounded in long runs: the oldest half goes once the list is large.
    if (s.lines.size() > 20000) s.lines.erase(s.lines.begin(), s.lines.begin() + 10000);
    // The trim above fires at 20001 lines and leaves 10001, so this push makes 10002.
    s.lines.push_back(line);
    // Listeners get the local copy, which stays valid if one of them logs and the vector
    // reallocates.
    for (auto& [id, fn] : s.listeners) fn(line);
}
}  // namespace

void Log::info(std::string_view text) { write(Level::Info, text); }

void Log::deliverPending() {
    auto& s = state();
    // On another thread, write would only queue the lines again.
    if (std::this_thread::get_id() != s.gameThread) return;
    std::vector<Line> lines;
    {
        std::lock_guard lock(s.pendingMutex);
        // Swapping keeps the lock short: file output and listeners run without it, so other
        // threads can go on queueing.
        lines.swap(s.pending);
    }
    for (auto& l : lines) write(l.level, l.text);
}

void Log::bindToThisThread() { state().gameThread = std::this_thread::get_id(); }
void Log::error(std::string_view text) { write(Level::Error, text); }

void Log::openFile(const std::string& path) {
    closeFile();
    auto& s = state();
    // Only a regular file: appending to a named pipe would wait for a reader.
    std::string why = RegularFile::whyNotWritable(path);
    if (!why.empty()) why = "it " + why;
    if (why.empty()) {
        s.file = std::fopen(path.c_str(), "a");
        if (!s.file) why = std::strerror(errno);
    }
    if (!s.file) {
        std::fprintf(stderr, "[error] the log %s cannot be written (%s); log lines go to the terminal only\n",
                     path.c_str(), why.c_str());
        return;
    }
    s.path = path;
    std::error_code ec;
    s.fileBytes = std::filesystem::file_size(path, ec);
    // On failure file_size returns the largest value, which would trigger a rotation at once.
    if (ec) s.fileBytes = 0;
    // An earlier run may have left the file already full.
    if (s.fileBytes >= kMaxFileBytes) rotate(s);
}
void Log::closeFile() {
    if (state().file) std::fclose(state().file);
    state().file = nullptr;
    state().path.clear();
}
bool Log::fileOpen() { return state().file != nullptr; }
std::string Log::oldFilePath(const std::string& path) { return path + ".1"; }
void Log::setEcho(bool echo) { state().echo = echo; }
const std::vector<Log::Line>& Log::lines() { return state().lines; }
std::vector<std::string> Log::errors() {
    std::vector<std::string> out;
    for (auto& l : state().lines)
        if (l.level == Level::Error) out.push_back(l.text);
    return out;
}
void Log::clear() { state().lines.clear(); }
int Log::addListener(Listener listener) {
    int id = state().nextId++;
    state().listeners[id] = std::move(listener);
    return id;
}
void Log::removeListener(int id) { state().listeners.erase(id); }

}  // namespace engine
