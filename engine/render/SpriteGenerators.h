#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/PixelArt.h"

namespace engine {

// What a generator gets: its parameters with typed readers (a bad or missing
// value records an error and yields the default), the frames made before it,
// and the placement it may adjust (a panel sets its 9-slice border).
class GeneratorInput {
public:
    using FrameLookup = std::function<const Image*(std::string_view)>;
    GeneratorInput(const std::map<std::string, std::string>& params, SpritePlacement& placement, FrameLookup frames)
        : params_(params), placement_(placement), frames_(std::move(frames)) {}

    bool has(const std::string& key) const { return params_.count(key) != 0; }
    int integer(const std::string& key, int fallback);
    float number(const std::string& key, float fallback);
    Rgba color(const std::string& key, Rgba fallback);
    std::string text(const std::string& key, const std::string& fallback) const;
    // Keys not read by the generator are reported as mistakes afterwards.
    std::vector<std::string> unreadKeys() const;
    // A frame declared earlier (any file) or generated earlier; null plus an error if none.
    const Image* frame(const std::string& name);
    SpritePlacement& placement() { return placement_; }

    void fail(std::string message);
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

private:
    const std::string* find(const std::string& key) const;
    const std::map<std::string, std::string>& params_;
    SpritePlacement& placement_;
    FrameLookup frames_;
    mutable std::vector<std::string> read_;
    std::string error_;
};

// Procedural sprite makers by name, for art that comes in families (palette
// and size variants of enemies and items, tiles, UI frames and panels). The
// art pipeline runs them for the "generate" lines of the art sources. Built in:
// circle, panel, tile, recolor, scaled (assets/README.md lists their keys).
class SpriteGenerators {
public:
    using Generator = std::function<Image(GeneratorInput&)>;
    static void add(const std::string& name, Generator generator);
    static const Generator* find(std::string_view name);
    static std::vector<std::string> names();
};

}  // namespace engine
