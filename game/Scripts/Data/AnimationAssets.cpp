#include "Data/AnimationAssets.h"

#include <algorithm>
#include <filesystem>

#include "Data/AssetLookup.h"
#include "Data/JsonFields.h"

namespace Quillbrook::Mirelight {
namespace {

bool badTime(float t) { return !(t >= 0); }

bool readSpriteSets(const nlohmann::json& j, AnimationAssets& out, std::string* error) {
    if (!j.is_object()) return jsonFail(error, "spriteSets: expected an object of sprite-name arrays");
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string where = "spriteSets: " + it.key();
        if (out.spriteSets.count(it.key())) return jsonFail(error, where + ": defined twice");
        // Read through the record reader so an unknown sprite is reported alike.
        const nlohmann::json record{{"sprites", it.value()}};
        JsonFields f(record, where, error);
        MultipleSpriteData set;
        f.sprites("sprites", set.sprites, true);
        if (!f.ok()) return false;
        out.spriteSets.emplace(it.key(), std::move(set));
    }
    return true;
}

bool readFrameLists(const nlohmann::json& j, AnimationAssets& out, std::string* error) {
    if (!j.is_object()) return jsonFail(error, "frameLists: expected an object of frame arrays");
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string where = "frameLists: " + it.key();
        if (out.frameLists.count(it.key())) return jsonFail(error, where + ": defined twice");
        if (!it.value().is_array()) return jsonFail(error, where + ": expected an array of frames");
        // The script shows frame 0 first: a list without frames has nothing to show.
        if (it.value().empty()) return jsonFail(error, where + ": needs a frame");
        std::vector<AnimationFrameData> frames;
        for (const auto& e : it.value()) {
            const std::string at = where + " frame " + std::to_string(frames.size());
            JsonFields f(e, at, error);
            AnimationFrameData d;
            f.sprite("sprite", d.sprite, true);
            f.number("time", d.time);
            f.noOtherKeys();
            if (!f.ok()) return false;
            if (badTime(d.time)) return jsonFail(error, at + ": time must not be negative");
            frames.push_back(d);
        }
        out.frameLists.emplace(it.key(), std::move(frames));
    }
    return true;
}

bool readAnimations(const nlohmann::json& j, AnimationAssets& out, std::string* error) {
    if (!j.is_object()) return jsonFail(error, "animations: expected an object of node arrays");
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string where = "animations: " + it.key();
        if (out.animations.count(it.key())) return jsonFail(error, where + ": defined twice");
        if (!it.value().is_array()) return jsonFail(error, where + ": expected an array of nodes");
        AnimationData data;
        for (const auto& e : it.value()) {
            const std::string at = where + " node " + std::to_string(data.list.size());
            JsonFields f(e, at, error);
            AnimationNode n;
            f.sprite("sprite", n.sprite, true);
            f.number("time", n.time);
            f.text("eventName", n.eventName);
            f.noOtherKeys();
            if (!f.ok()) return false;
            if (badTime(n.time)) return jsonFail(error, at + ": time must not be negative");
            data.list.push_back(std::move(n));
        }
        out.animations.emplace(it.key(), std::move(data));
    }
    return true;
}

AnimationAssets& mainAssets() {
    static AnimationAssets assets;
    return assets;
}

}  // namespace

bool AnimationAssets::load(const nlohmann::json& json, std::string* error) {
    if (!json.is_object()) return jsonFail(error, "expected an object with spriteSets, frameLists or animations");
    for (auto it = json.begin(); it != json.end(); ++it)
        if (it.key() != "spriteSets" && it.key() != "frameLists" && it.key() != "animations")
            return jsonFail(error, it.key() + ": unknown section");
    // Read into a copy, so a bad file leaves nothing half-added.
    AnimationAssets next = *this;
    if (json.contains("spriteSets") && !readSpriteSets(json["spriteSets"], next, error)) return false;
    if (json.contains("frameLists") && !readFrameLists(json["frameLists"], next, error)) return false;
    if (json.contains("animations") && !readAnimations(json["animations"], next, error)) return false;
    *this = std::move(next);
    return true;
}

bool AnimationAssets::loadFile(const std::string& path, std::string* error) { return loadListFile(*this, path, error); }

const MultipleSpriteData* AnimationAssets::spriteSet(const std::string& name) const {
    auto it = spriteSets.find(name);
    return it == spriteSets.end() ? nullptr : &it->second;
}

const std::vector<AnimationFrameData>* AnimationAssets::frameList(const std::string& name) const {
    auto it = frameLists.find(name);
    return it == frameLists.end() ? nullptr : &it->second;
}

const AnimationData* AnimationAssets::animation(const std::string& name) const {
    auto it = animations.find(name);
    return it == animations.end() ? nullptr : &it->second;
}

const AnimationAssets& AnimationAssets::main() { return mainAssets(); }

bool AnimationAssets::loadMain(const std::string& assetsRoot, std::string* error) {
    namespace fs = std::filesystem;
    const fs::path art = fs::path(assetsRoot) / "art";
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(art, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (it->is_regular_file(ec) && name.size() > 10 && name.ends_with(".anim.json")) files.push_back(it->path());
    }
    if (ec) return jsonFail(error, art.string() + ": cannot be read");
    std::sort(files.begin(), files.end());
    AnimationAssets next;
    for (const auto& f : files)
        if (!next.loadFile(f.string(), error)) return false;
    mainAssets() = std::move(next);
    return true;
}

}  // namespace Quillbrook::Mirelight
