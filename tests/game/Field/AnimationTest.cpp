// Sprite frame animation: the two cycling behaviours against a 60 fps clock,
// and the sprite sets, frame lists and animation assets they read.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Data/AnimationAssets.h"
#include "Data/MultipleSpriteData.h"
#include "Field/AnimationScript.h"
#include "Field/AnimationScript2.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "support/HeadlessEngine.h"

using namespace Quillbrook::Mirelight;
using nlohmann::json;

namespace {

// Distinct sprites without any art: the renderer only has to tell them apart.
engine::Sprite fake(int n) {
    engine::Sprite s;
    // The number is kept in rect.x, where SpriteLog reads it back; the width must not be 0, which
    // the log takes for no sprite.
    s.rect = {n, 0, 1, 1};
    return s;
}

// Notes the sprite shown at the end of every frame.
class SpriteLog : public engine::Behaviour {
public:
    // Has to be set before the first frame, as lateUpdate uses it unchecked; play does so while it
    // builds the scene.
    engine::SpriteRenderer* sr = nullptr;
    std::vector<int> shown;  // rect.x of the sprite, -1 for none
    // Adds one entry a frame, after the scripts' updates, so the length of a run of equal entries
    // is the number of frames a sprite was shown.
    void lateUpdate() override { shown.push_back(sr->sprite().rect.w ? sr->sprite().rect.x : -1); }
};

// Lengths of the runs of equal values, e.g. 0 0 1 1 1 0 -> 2 3 1.
std::vector<std::pair<int, int>> runs(const std::vector<int>& v) {
    std::vector<std::pair<int, int>> out;
    for (int x : v) {
        // A new run is opened with length 0 because the line after it counts the current value in
        // either case. The test for empty comes first, as back() on an empty vector is undefined.
        if (out.empty() || out.back().first != x) out.push_back({x, 0});
        ++out.back().second;
    }
    return out;
}

// One animated object in a scene of its own, run for some frames at 60 fps.
template <class Script>
std::vector<int> play(int frames, const std::function<void(Script&)>& setUp, engine::Sprite initial = {}) {
    SpriteLog* log = nullptr;
    testing_support::HeadlessEngine eng([&](engine::Scene&) {
        auto* o = engine::SceneObject::create("Animated");
        auto* sr = o->addComponent<engine::SpriteRenderer>(initial);
        // The script gets its list or data while the scene is being built, before the frames below
        // are run.
        setUp(*o->addComponent<Script>());
        log = o->addComponent<SpriteLog>();
        log->sr = sr;
    });
    eng.frames(frames);
    // The log belongs to a component in the scene, so its entries are copied out while eng still
    // lives.
    return log ? log->shown : std::vector<int>{};
}

}  // namespace

TEST(Animation, FrameListShowsEachFrameForAtLeastItsTime) {
    // 0.1 s and 0.5 s at 60 frames a second: 6 or 7 frames, then 30 or 31.
    auto shown = play<AnimationScript>(200, [](AnimationScript& a) { a.m_list = {{0.1f, fake(1)}, {0.5f, fake(2)}}; });
    auto r = runs(shown);
    // One cycle takes 36 to 38 frames, so 200 frames hold five of them; four runs are the least
    // that show the list starting over.
    ASSERT_GE(r.size(), 4u);
    // The last run may be cut short by the end of the test.
    for (size_t i = 0; i + 1 < r.size(); ++i) {
        SCOPED_TRACE("run " + std::to_string(i));
        EXPECT_EQ(r[i].first, i % 2 == 0 ? 1 : 2);
        // Whether the sixth frame already reaches 0.1 s hangs on the rounding of the summed frame
        // times, so one frame more is allowed, and likewise 31 for 0.5 s.
        if (r[i].first == 1) EXPECT_TRUE(r[i].second == 6 || r[i].second == 7) << r[i].second;
        else EXPECT_TRUE(r[i].second == 30 || r[i].second == 31) << r[i].second;
    }
}

TEST(Animation, SingleFrameListShowsThatFrameForever) {
    // 120 frames are two seconds, many times the frame's 0.1 s, so the list runs out and starts
    // over again and again without the sprite changing or going missing.
    auto shown = play<AnimationScript>(120, [](AnimationScript& a) { a.m_list = {{0.1f, fake(5)}}; });
    // The loop below would pass on an empty log, so that case is ruled out first.
    ASSERT_FALSE(shown.empty());
    for (int s : shown) EXPECT_EQ(s, 5);
}

TEST(Animation, AnimationAssetShowsEveryNodeForATenthOfASecond) {
    // The script is given only a pointer to this, so it must outlive the call to play.
    AnimationData data;
    // The times are chosen to show up if they were used: 0.5 s would make the first sprite's runs
    // 30 frames long instead of 6 or 7.
    data.list = {{fake(1), 0.5f, "ignored"}, {fake(2), 0, ""}, {fake(3), 0, ""}};
    auto shown = play<AnimationScript2>(100, [&](AnimationScript2& a) { a.m_data = &data; });
    auto r = runs(shown);
    // Seven runs are two whole cycles of three sprites and the start of a third.
    ASSERT_GE(r.size(), 7u);
    for (size_t i = 0; i + 1 < r.size(); ++i) {
        EXPECT_EQ(r[i].first, static_cast<int>(i % 3) + 1);  // the node's own time plays no part
        EXPECT_TRUE(r[i].second == 6 || r[i].second == 7) << "run " << i << ": " << r[i].second;
    }
}

TEST(Animation, MissingOrEmptyAnimationAssetLeavesTheSpriteAlone) {
    AnimationData empty;
    const AnimationData* cases[] = {nullptr, &empty};
    for (const AnimationData* data : cases) {
        SCOPED_TRACE(data ? "empty asset" : "no asset");
        // The renderer starts with a sprite of its own here: a script that cleared it would log
        // -1, one that leaves it alone logs 9 on every frame.
        auto shown = play<AnimationScript2>(
            30, [&](AnimationScript2& a) { a.m_data = data; }, fake(9));
        ASSERT_FALSE(shown.empty());
        for (int s : shown) EXPECT_EQ(s, 9);
    }
}

TEST(Animation, SpriteSetsAnswerByIndexAndTheBaseIsEmpty) {
    SpriteData base;
    EXPECT_EQ(base.GetCount(), 0);
    EXPECT_FALSE(base.GetSprite(0));
    EXPECT_EQ(base.GetSprites(), nullptr);

    MultipleSpriteData set;
    set.sprites = {fake(1), fake(2)};
    const SpriteData& asBase = set;  // answered through the base's slots
    EXPECT_EQ(asBase.GetCount(), 2);
    EXPECT_EQ(asBase.GetSprite(1), fake(2));
    // The set hands out the address of its own vector, not a copy, so the pointer is good only as
    // long as the set is.
    EXPECT_EQ(asBase.GetSprites(), &set.sprites);
    EXPECT_EQ(asBase.GetSprite(2).rect.w, 0);  // outside the set: no sprite
    EXPECT_EQ(asBase.GetSprite(-1).rect.w, 0);
}

class AnimationAssetsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        // The two sprites differ in width, one pixel against two, so a mix-up of a0 and a1 shows
        // when sprites are compared. The baked sprites are found through static calls and shared
        // by the tests of this suite.
        ok_ = engine::SpriteLibrary::bakeSources({{"anim.art",
                                                   "color . transparent\ncolor w #ffffff\n"
                                                   "sprite a0\nw\nend\nsprite a1\nw.\nend\n"}},
                                                 &error);
        ASSERT_TRUE(ok_) << error;
    }
    void SetUp() override { ASSERT_TRUE(ok_); }
    // A failed assertion in SetUpTestSuite only leaves that function, so the outcome is kept here
    // and SetUp checks it again before each test.
    static inline bool ok_ = false;
};

TEST_F(AnimationAssetsTest, ReadsTheThreeKindsWithTheirDefaults) {
    AnimationAssets assets;
    std::string error;
    // Covers what may be left out: the second blink frame has no time, the second spin node
    // neither time nor event name, and a sprite set and an animation are empty.
    ASSERT_TRUE(assets.load(json::parse(R"({
        "spriteSets": {"pair": ["a0", "a1"], "none": []},
        "frameLists": {"blink": [{"sprite": "a0", "time": 0.4}, {"sprite": "a1"}]},
        "animations": {"spin": [{"sprite": "a1", "time": 0.2, "eventName": "step"}, {"sprite": "a0"}], "blank": []}
    })"),
                            &error))
        << error;
    ASSERT_NE(assets.spriteSet("pair"), nullptr);
    EXPECT_EQ(assets.spriteSet("pair")->GetSprite(1), engine::SpriteLibrary::find("a1"));
    // An empty set still counts as defined: the lookup finds it and it answers 0, whereas an
    // unknown name gives null.
    EXPECT_EQ(assets.spriteSet("none")->GetCount(), 0);
    const auto* blink = assets.frameList("blink");
    ASSERT_NE(blink, nullptr);
    ASSERT_EQ(blink->size(), 2u);
    EXPECT_FLOAT_EQ((*blink)[0].time, 0.4f);
    // A frame without a time gets 0.1 s.
    EXPECT_FLOAT_EQ((*blink)[1].time, 0.1f);
    const auto* spin = assets.animation("spin");
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->list[0].eventName, "step");
    EXPECT_EQ(spin->list[1].sprite, engine::SpriteLibrary::find("a0"));
    EXPECT_TRUE(assets.animation("blank")->list.empty());
    EXPECT_EQ(assets.frameList("spin"), nullptr);  // names are per kind
    EXPECT_EQ(assets.animation("nothing"), nullptr);
}

TEST_F(AnimationAssetsTest, BadAssetsAreRefusedNamingThemAndLeaveNothingBehind) {
    const struct {
        // Each text is well-formed JSON, so the parse succeeds and the refusal comes from load
        // itself.
        const char* file;
        // Compared whole, so the wording is part of the contract: section, then name, then the
        // frame or node counted from 0. In "s node 1" it is the second node that lacks its sprite.
        std::string message;
    } cases[] = {
        {R"({"frameLists": {"f": [{"sprite": "zz"}]}})", "frameLists: f frame 0: sprite: no sprite named 'zz'"},
        {R"({"frameLists": {"f": []}})", "frameLists: f: needs a frame"},
        {R"({"frameLists": {"f": [{"sprite": "a0", "time": -1}]}})",
         "frameLists: f frame 0: time must not be negative"},
        {R"({"frameLists": {"f": [{"sprite": "a0", "tiem": 1}]}})", "frameLists: f frame 0: tiem: unknown field"},
        {R"({"animations": {"s": [{"sprite": "a0"}, {"eventName": "x"}]}})", "animations: s node 1: sprite: missing"},
        {R"({"spriteSets": {"p": ["a0", "zz"]}})", "spriteSets: p: sprites: no sprite named 'zz'"},
        {R"({"spriteSets": {"p": "a0"}})", "spriteSets: p: sprites: expected an array of sprite names"},
        {R"({"spriteSet": {}})", "spriteSet: unknown section"},
        {R"({"spriteSets": {"kept": ["a0"]}})", "spriteSets: kept: defined twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Fresh for each case and filled with one good file first, so that anything a refused file
        // left behind shows against a known state.
        AnimationAssets assets;
        std::string error;
        ASSERT_TRUE(assets.load(json::parse(R"({"spriteSets": {"kept": ["a1"]}})"), &error)) << error;
        EXPECT_FALSE(assets.load(json::parse(c.file), &error));
        EXPECT_EQ(error, c.message);
        // The earlier file stands as it was; nothing of the bad one is added.
        EXPECT_EQ(assets.spriteSets.size(), 1u);
        // The last case defines kept again with a0, so finding a1 here shows that the first
        // definition was not overwritten.
        EXPECT_EQ(assets.spriteSet("kept")->GetSprite(0), engine::SpriteLibrary::find("a1"));
        EXPECT_TRUE(assets.frameLists.empty() && assets.animations.empty());
    }
}
