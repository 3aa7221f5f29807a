/*
 * Collects the run's data in one process-wide state and turns it into a JSON file. Sections come
 * either from stored values or from provider callbacks, which run when the report is built,
 * removed or frozen. The path has to be set before write, or nothing is written.
 */
#include "engine/core/Report.h"

#include <fstream>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"

namespace engine {
namespace {
struct ReportState {
    std::string path;
    nlohmann::json sections = nlohmann::json::object();
    std::map<std::string, std::function<nlohmann::json()>> providers;
    nlohmann::json scenes = nlohmann::json::array();
    nlohmann::json errors = nlohmann::json::array();
    int64_t frames = 0;
};
ReportState& rs() {
    static ReportState s;
    return s;
}
}  // namespace

void Report::setPath(const std::string& path) { rs().path = path; }
const std::string& Report::path() { return rs().path; }
// The first use of a name creates a null section, so callers can fill the returned reference
// directly.
nlohmann::json& Report::section(const std::string& name) { return rs().sections[name]; }

void Report::setProvider(const std::string& name, std::function<nlohmann::json()> provider) {
    rs().providers[name] = std::move(provider);
}

void Report::removeProvider(const std::string& name) {
    auto it = rs().providers.find(name);
    if (it == rs().providers.end()) return;
    rs().sections[name] = it->second();
    rs().providers.erase(it);
}

void Report::freezeProviders() {
    // The map is moved out first, so a provider that registers or removes providers while it runs
    // does not disturb this loop.
    auto providers = std::move(rs().providers);
    rs().providers.clear();
    for (auto& [name, fn] : providers) rs().sections[name] = fn();
}

nlohmann::json Report::build() {
    auto& s = rs();
    nlohmann::json j;
    j["frames"] = s.frames;
    j["scenes"] = s.scenes;
    j["errors"] = s.errors;
    // Works on a copy: building leaves the stored sections as they were, and a provider's fresh
    // value replaces a stored one of the same name.
    nlohmann::json sections = s.sections;
    for (auto& [name, fn] : s.providers) sections[name] = fn();
    // Sections land at the top level beside the fixed keys, so one named "frames" would replace
    // the frame count.
    for (auto& [k, v] : sections.items()) j[k] = v;
    return j;
}

bool Report::write() {
    // No path means no report was asked for, which counts as success.
    if (rs().path.empty()) return true;
    // Checked at the start too; something else may stand there by now.
    if (std::string why = RegularFile::whyNotWritable(rs().path); !why.empty()) {
        Log::error("Cannot write the report to " + rs().path + ": it " + why);
        return false;
    }
    std::ofstream f(rs().path, std::ios::trunc);
    if (!f) {
        Log::error("Cannot write the report to " + rs().path);
        return false;
    }
    f << build().dump(2) << "\n";
    return static_cast<bool>(f);
}

void Report::recordScene(const std::string& event, const std::string& scene, int64_t frame) {
    rs().scenes.push_back({{"event", event}, {"scene", scene}, {"frame", frame}});
}
void Report::recordError(const std::string& line) { rs().errors.push_back(line); }
void Report::setFrames(int64_t frames) { rs().frames = frames; }
// Also forgets the path and the providers, without calling them.
void Report::reset() { rs() = ReportState{}; }

}  // namespace engine
