#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <thread>

namespace engine {
namespace {
struct LogState {
    std::vector<Log::Line> lines;
    std::FILE* file = nullptr;
    bool echo = true;
    std::map<int, Log::Listener> listeners;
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
        std::fprintf(s.file, "%s%s\n", tag, line.text.c_str());
        std::fflush(s.file);
    }
    // Keep memory bounded in long runs: the oldest half goes once the list is large.
    if (s.lines.size() > 20000) s.lines.erase(s.lines.begin(), s.lines.begin() + 10000);
    s.lines.push_back(line);
    for (auto& [id, fn] : s.listeners) fn(line);
}
}  // namespace

void Log::info(std::string_view text) { write(Level::Info, text); }

void Log::deliverPending() {
    auto& s = state();
    if (std::this_thread::get_id() != s.gameThread) return;
    std::vector<Line> lines;
    {
        std::lock_guard lock(s.pendingMutex);
        lines.swap(s.pending);
    }
    for (auto& l : lines) write(l.level, l.text);
}

void Log::bindToThisThread() { state().gameThread = std::this_thread::get_id(); }
void Log::error(std::string_view text) { write(Level::Error, text); }

void Log::openFile(const std::string& path) {
    closeFile();
    state().file = std::fopen(path.c_str(), "a");
}
void Log::closeFile() {
    if (state().file) std::fclose(state().file);
    state().file = nullptr;
}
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
