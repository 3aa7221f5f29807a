#pragma once
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Data/AnimationData.h"
#include "Data/AnimationFrameData.h"
#include "Data/MultipleSpriteData.h"

namespace Quillbrook::Mirelight {

// The sprite sets, frame lists and animation assets that live beside the art,
// in `art/**/*.anim.json` files:
//   {"spriteSets":  {"chest": ["chest_0", "chest_1"]},
//    "frameLists":  {"prop_candle": [{"sprite": "prop_candle0", "time": 0.3}]},
//    "animations":  {"chest_glow": [{"sprite": "chest_glow0", "eventName": ""}]}}
// Frame lists feed AnimationScript (a frame's time defaults to 0.1 s and a
// list needs a frame); animations feed AnimationScript2 (a node's time is
// kept but not played; an animation may be empty). Names are unique per kind
// across all files.
class AnimationAssets {
public:
    std::map<std::string, MultipleSpriteData> spriteSets;
    std::map<std::string, std::vector<AnimationFrameData>> frameLists;
    std::map<std::string, AnimationData> animations;

    // Adds one file's assets. False with a message naming the asset on bad
    // data; nothing of that file is kept then.
    bool load(const nlohmann::json& json, std::string* error);
    bool loadFile(const std::string& path, std::string* error);

    // Null when there is no asset of that name.
    const MultipleSpriteData* spriteSet(const std::string& name) const;
    const std::vector<AnimationFrameData>* frameList(const std::string& name) const;
    const AnimationData* animation(const std::string& name) const;

    // Every `<assetsRoot>/art/**/*.anim.json`, in path order, loaded at
    // start-up after the art is baked. On failure the previous assets stay.
    static const AnimationAssets& main();
    static bool loadMain(const std::string& assetsRoot, std::string* error);
};

}  // namespace Quillbrook::Mirelight
