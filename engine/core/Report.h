#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// The run report (--report FILE): JSON written at exit with the frames run,
// every scene load and unload with its frame, the error lines, and sections
// that game systems fill.
class Report {
public:
    static void setPath(const std::string& path);
    static const std::string& path();
    // A section filled directly (kept until overwritten).
    static nlohmann::json& section(const std::string& name);
    // A section computed when the report is written; removing a provider
    // snapshots it into its section first, so a scene that unloads before the
    // end still leaves its last state.
    static void setProvider(const std::string& name, std::function<nlohmann::json()> provider);
    static void removeProvider(const std::string& name);
    // Snapshots every provider into its section and drops them all: at exit,
    // before the scenes unload, so that the report still shows the last frame
    // while the unload itself (a save on the way out) can add error lines.
    static void freezeProviders();
    static nlohmann::json build();
    static bool write();

    // Engine side.
    static void recordScene(const std::string& event, const std::string& scene, int64_t frame);
    static void recordError(const std::string& line);
    static void setFrames(int64_t frames);
    static void reset();
};

}  // namespace engine
