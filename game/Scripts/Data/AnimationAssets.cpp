/*
 * Reads sprite sets, frame lists and animations from JSON into three maps and looks them up by
 * name. loadMain gathers the files under the art folder, loads them one after another into a fresh
 * object and replaces the shared one only when all succeed. Each load works on a copy in the same
 * way, and the first error ends the whole chain with false.
 */
#include "Data/AnimationAssets.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include "Data/AssetLookup.h"
#include "Data/JsonFields.h"

namespace Quillbrook::Mirelight {
namespace {

// Written as a negated comparison so that NaN counts as bad too; t < 0 would let it through.
bool badTime(float t) { return !(t >= 0); }

bool readSpriteSets(const nlohmann::json& j, AnimationAssets& out, std::string* error) {
    if (!j.is_object()) return jsonFail(error, "spriteSets: expected an object of sprite-name arrays");
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string where = "spriteSets: " + it.key();
        // A parsed JSON object holds each key once, so a clash here means an earlier load already
        // added the name.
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

// A section of frame arrays by name ("frameLists", "animations"): each
// element's sprite and time are read here, anything else by `extra`; the
// finished list goes to `put`.
template <class Frame, class Extra, class Put>
bool readFrameSection(const nlohmann::json& j, const std::string& section, const std::string& word, bool needsOne,
                      std::string* error, Extra extra, Put put,
                      const std::function<bool(const std::string&)>& defined) {
    if (!j.is_object()) return jsonFail(error, section + ": expected an object of " + word + " arrays");
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string where = section + ": " + it.key();
        // The caller supplies this check because each section has its own map; without it, emplace
        // would silently keep the old entry and drop the new one.
        if (defined(it.key())) return jsonFail(error, where + ": defined twice");
        if (!it.value().is_array()) return jsonFail(error, where + ": expected an array of " + word + "s");
        if (needsOne && it.value().empty()) return jsonFail(error, where + ": needs a " + word);
        std::vector<Frame> frames;
        for (const auto& e : it.value()) {
            // Each earlier element was either stored or ended the function, so the size is this
            // element's index, counted from 0: the second frame is reported as "frame 1".
            const std::string at = where + " " + word + " " + std::to_string(frames.size());
            JsonFields f(e, at, error);
            Frame d;
            f.sprite("sprite", d.sprite, true);
            f.number("time", d.time);
            extra(f, d);
            // Has to follow extra, which asks for further keys of its own, such as eventName for
            // animation nodes.
            f.noOtherKeys();
            if (!f.ok()) return false;
            // Zero is accepted, which matters for nodes: their time starts at 0 when the file
            // gives none.
            if (badTime(d.time)) return jsonFail(error, at + ": time must not be negative");
            frames.push_back(std::move(d));
        }
        put(it.key(), std::move(frames));
    }
    return true;
}

bool readFrameLists(const nlohmann::json& j, AnimationAssets& out, std::string* error) {
    // The script shows frame 0 first: a list without frames has nothing to show.
    return readFrameSection<AnimationFrameData>(
        j, "frameLists", "frame", true, error, [](JsonFields&, AnimationFrameData&) {},
        [&](const std::string& name, std::vector<AnimationFrameData> frames) {
            out.frameLists.emplace(name, std::move(frames));
        },
        [&](const std::string& name) { return out.frameLists.count(name) > 0; });
}

// Passes false for needsOne, so an empty array becomes an animation with an empty list, and code
// that plays it must allow for that.
bool readAnimations(const nlohmann::json& j, AnimationAssets& out, std::string* error) {
    return readFrameSection<AnimationNode>(
        j, "animations", "node", false, error,
        [](JsonFields& f, AnimationNode& n) { f.text("eventName", n.eventName); },
        [&](const std::string& name, std::vector<AnimationNode> nodes) {
            AnimationData data;
            data.list = std::move(nodes);
            out.animations.emplace(name, std::move(data));
        },
        [&](const std::string& name) { return out.animations.count(name) > 0; });
}

AnimationAssets& mainAssets() {
    static AnimationAssets assets;
    return assets;
}

}  // namespace

// Unknown sections are refused before anything is read, so a misspelt section name gives an error
// instead of missing assets.
bool AnimationAssets::load(const nlohmann::json& json, std::string* error) {
    if (!json.is_object()) return jsonFail(error, "expected an object with spriteSets, frameLists or animations");
    for (auto it = json.begin(); it != json.end(); ++it)
        if (it.key() != "spriteSets" && it.key() != "frameLists" && it.key() != "animations")
            return jsonFail(error, it.key() + ": unknown section");
    // Read into a copy, so a bad file leaves nothing half-added.
    AnimationAssets next = *this;
    // The contains test must come first, because operator[] on a const JSON object requires the
    // key to exist.
    if (json.contains("spriteSets") && !readSpriteSets(json["spriteSets"], next, error)) return false;
    if (json.contains("frameLists") && !readFrameLists(json["frameLists"], next, error)) return false;
    if (json.contains("animations") && !readAnimations(json["animations"], next, error)) return false;
    *this = std::move(next);
    return true;
}

bool AnimationAssets::loadFile(const std::string& path, std::string* error) { return loadListFile(*this, path, error); }

// The pointer leads into the map and lasts only until the next successful load, which replaces all
// three maps; the other two lookups work the same way.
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
    // The error-code overloads report a failure through ec instead of throwing. A missing art
    // folder therefore skips the loop and is reported after it.
    for (fs::recursive_directory_iterator it(art, ec), end; !ec && it != end; it.increment(ec)) {
        // The suffix .anim.json is 10 characters long, so the size test leaves out a file with
        // nothing in front of it.
        const std::string name = it->path().filename().string();
        // Anything but a folder under such a name is read, and refused there
        // when it is not a regular file (not skipped without a word).
        if (!it->is_directory(ec) && name.size() > 10 && name.ends_with(".anim.json")) files.push_back(it->path());
    }
    if (ec) return jsonFail(error, art.string() + ": cannot be read");
    // Directory iteration has no fixed order; sorting makes the load order, and so the first error
    // reported, the same each time.
    std::sort(files.begin(), files.end());
    AnimationAssets next;
    for (const auto& f : files)
        if (!next.loadFile(f.string(), error)) return false;
    // Reached only when every file loaded. References from main() stay valid, but pointers looked
    // up in the old maps do not and must be fetched again.
    mainAssets() = std::move(next);
    return true;
}

}  // namespace Quillbrook::Mirelight
