// The gallery's event list (its text format, labels and the game's own list)
// and the event stories (their text format and the game's twenty scenes).
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Data/AssetLookup.h"
#include "Data/CharaData.h"
#include "Data/EventListData.h"
#include "Data/EventStoryData.h"
#include "engine/core/SceneManager.h"
#include "engine/render/TextLayout.h"
#include "support/GameRun.h"

using namespace Quillbrook::Mirelight;
using testing_support::GameRun;

namespace {
// Keeps the list's order, so one comparison checks both the ids and their sequence.
std::vector<std::string> ids(const EventListData& list) {
    std::vector<std::string> out;
    for (const auto& e : list.entries) out.push_back(e.id);
    return out;
}

// Character numbers in the event list start at 1, so 1 is Mira at List[0] and 2 is Rio at List[1].
// Number 0 means the boss, and anything above 2 has no name here.
CharaDataList twoCharas() {
    CharaDataList list;
    list.List.resize(2);
    list.List[0].charaName = "ミラ";
    list.List[0].charaNameEn = "Mira";
    list.List[1].charaName = "リオ";
    list.List[1].charaNameEn = "Rio";
    return list;
}
}  // namespace

TEST(GameEventList, EmptyAndBlankListsHaveNoEntries) {
    // Covers both line endings, a lone carriage return and a trailing newline: none of them may
    // make an entry or an error.
    for (const char* text : {"", "\n", "\r\n\r\n", "\r", "\n\n\n"}) {
        EventListData list;
        list.parse(text);
        EXPECT_TRUE(list.entries.empty()) << "[" << text << "]";
        EXPECT_TRUE(list.errors.empty()) << "[" << text << "]";
    }
}

TEST(GameEventList, BlankLinesKeepTheirPlaceAndCarriageReturnsGo) {
    EventListData list;
    list.parse("1,0,n\r\n\r\n2,3,b\n\n\n4,12,n");
    EXPECT_EQ(ids(list), (std::vector<std::string>{"1_0_n", "2_3_b", "4_12_n"}));
    ASSERT_EQ(list.entries.size(), 3u);
    EXPECT_EQ(list.entries[0].position(), 1);
    EXPECT_EQ(list.entries[1].position(), 3) << "line 2 (0-based) after one blank line";
    EXPECT_EQ(list.entries[2].position(), 6);
    EXPECT_EQ(list.entries[1].variant, "b") << "the \\r is gone from the variant";
}

TEST(GameEventList, LinesThatDoNotFitAreErrorsAndTheOthersStay) {
    EventListData list;
    // The first four lines fail in turn: a stage that is no number, a character that is no number,
    // a field too few and a field too many. The last two lines are good, so one bad line does not
    // stop the reading.
    list.parse("one,0,n\n1,x,n\n1,2\n1,2,n,extra\n3,1,n\n2, 4 ,x y");
    EXPECT_EQ(ids(list), (std::vector<std::string>{"3_1_n", "2_4_x y"}))
        << "numbers may carry spaces; the code as written";
    ASSERT_EQ(list.errors.size(), 4u);
    // Errors count lines from 1, so the four bad lines are 1 to 4 and the first good one has
    // position 5.
    EXPECT_NE(list.errors[0].find("line 1"), std::string::npos) << list.errors[0];
    EXPECT_NE(list.errors[3].find("line 4"), std::string::npos) << list.errors[3];
    EXPECT_EQ(list.entries[0].position(), 5);
}

TEST(GameEventList, LabelsNameTheStageTheCharacterOrBossAndTheVariant) {
    const CharaDataList charas = twoCharas();
    struct Case {
        int stage, chara;
        const char* variant;
        int lang;
        const char* label;
    } cases[] = {
        {1, 0, "n", 0, "STAGE1 Boss 通常"},   {1, 0, "n", 1, "STAGE1 Boss normal"},
        {2, 1, "b", 0, "STAGE2 ミラ ボテ腹"}, {2, 2, "b", 1, "STAGE2 Rio bloated belly"},
        {3, 2, "z", 1, "STAGE3 Rio "},        {4, 5, "n", 1, "STAGE4 ? normal"},
    };
    for (const Case& c : cases) {
        EventEntry e;
        e.stage = c.stage;
        e.chara = c.chara;
        e.variant = c.variant;
        // Two cases are fallbacks: the unknown variant "z" leaves its part empty, so the label
        // ends in a space, and character 5 of a list of two is shown as "?".
        EXPECT_EQ(EventListData::Label(e, c.lang, charas), c.label);
    }
}

TEST(GameEventList, TheGamesListHasEveryStageAndOutcomeWithAScene) {
    // The game has to be started, as the scene names and the main character list are asked for
    // below.
    GameRun run("TestEmpty");
    EventListData list = EventListData::readMain(assetsRoot());
    // The streamed text is evaluated only when the check fails, and then there is a first error to
    // read.
    EXPECT_TRUE(list.errors.empty()) << list.errors.front();
    ASSERT_EQ(list.entries.size(), 20u);
    std::set<std::string> seen;
    for (const EventEntry& e : list.entries) {
        EXPECT_GE(e.stage, 1);
        EXPECT_LE(e.stage, 4);
        // At most the list's size, not below it, since character numbers start at 1 and 0 is the
        // boss.
        EXPECT_LE(e.chara, static_cast<int>(CharaDataList::main().List.size())) << e.id;
        EXPECT_EQ(e.variant, "n");
        EXPECT_TRUE(seen.insert(e.id).second) << e.id << " twice";
        EXPECT_TRUE(engine::SceneManager::hasScene(e.id)) << e.id;
    }
}

TEST(GameEventStory, MistakesNameTheirFileAndLine) {
    struct Case {
        const char* text;
        // Counted from 1. A mistake that shows only once a block has ended points back to where
        // the block began: a still lacking a language to its 'still' line, a scene without stills
        // to its 'scene' line.
        int line;
        const char* what;
    } cases[] = {
        {"sky #000000", 1, "before the first 'still'"},
        {"scene a\nstill\nsprite x at=1\njp a\nen a", 3, "bad value"},
        {"scene a\nstill\nsprite x wobble=2\njp a\nen a", 3, "unknown key"},
        {"scene a\nstill\nparticles x\njp a\nen a", 3, "count"},
        {"scene a\nstill\nsky blue\njp a\nen a", 3, "not a colour"},
        {"scene a\nstill\njp a\nscene b\nstill\njp b\nen b", 2, "both languages"},
        {"scene a\n", 1, "no still"},
        {"scene a\nstill\njp a\nen a\nscene a", 5, "twice"},
        {"scene a\nstill\ndance\njp a\nen a", 3, "unknown statement"},
    };
    for (const Case& c : cases) {
        EventStoryData data;
        std::vector<std::string> errors;
        data.parse("t.story", c.text, &errors);
        ASSERT_FALSE(errors.empty()) << c.text;
        // Only the first error is compared; one mistake may bring others after it.
        EXPECT_EQ(errors[0].rfind("t.story:" + std::to_string(c.line) + ": ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.what), std::string::npos) << errors[0];
    }
}

TEST(GameEventStory, AStillReadsItsActorsAndCaptions) {
    EventStoryData data;
    std::vector<std::string> errors;
    data.parse("t.story",
               "# a comment\nscene 9_9_n\nstill\nsky #102030\ntint #ff000080\nground g at=2,-3\n"
               "sprite s at=1.5,2 scale=3,2 flip rot=45 order=7 bob=0.5 hop=1,0.4 fps=8 loop=4\n"
               "particles p count=12 area=-1,-2,3,4 size=1,2 twinkle seed=3\njp 一行目\njp 二行目\nen One\n",
               &errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    const EventStory* story = data.find("9_9_n");
    ASSERT_NE(story, nullptr);
    ASSERT_EQ(story->stills.size(), 1u);
    const StillData& st = story->stills[0];
    // Repeated jp lines are joined with a line break into one caption.
    EXPECT_EQ(st.captionJp, "一行目\n二行目");
    EXPECT_EQ(st.captionEn, "One");
    // The last two digits of the eight-digit colour are its alpha: hex 80 is 128 of 255.
    EXPECT_FLOAT_EQ(st.tint.a, 128 / 255.0f);
    ASSERT_EQ(st.actors.size(), 3u);
    EXPECT_EQ(st.actors[0].order, -1000) << "the ground lies under everything";
    const StillActor& s = st.actors[1];
    EXPECT_EQ(s.sprite, "s");
    EXPECT_FLOAT_EQ(s.at.x, 1.5f);
    EXPECT_FLOAT_EQ(s.scale.y, 2);
    EXPECT_TRUE(s.flipX);
    EXPECT_EQ(s.order, 7);
    EXPECT_FLOAT_EQ(s.bob, 0.5f);
    // bob=0.5 gives only the height, while hop=1,0.4 gives its period as well.
    EXPECT_FLOAT_EQ(s.bobPeriod, 2) << "the period keeps its default";
    EXPECT_FLOAT_EQ(s.hopPeriod, 0.4f);
    EXPECT_FLOAT_EQ(s.loop, 4);
    const StillActor& p = st.actors[2];
    EXPECT_EQ(p.kind, StillActor::Kind::Particles);
    EXPECT_EQ(p.count, 12);
    // area holds the two corners in one row, so -1,-2 is the lower one and 3,4 the upper.
    EXPECT_FLOAT_EQ(p.areaMax.y, 4);
    EXPECT_TRUE(p.twinkle);
}

// Every event a run can lead to has its scene: two to four stills, captions
// in both languages of at most two lines that each fit the caption box at
// full size, and no picture that repeats another one.
TEST(GameEventStory, TheGamesTwentyEventsAreWhole) {
    GameRun run("TestEmpty");
    const EventStoryData& stories = EventStoryData::main();
    std::vector<std::string> errors;
    stories.checkSprites(&errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    std::set<std::string> pictures;
    const int width = 620 - 48;  // the caption's room at its full size
    // Four stages with outcomes 0 to 4 make the twenty ids, from 1_0_n to 4_4_n. They are built
    // here and not read from the event list, so an event missing from the stories is noticed.
    for (int s = 1; s <= 4; ++s)
        for (int c = 0; c <= 4; ++c) {
            const std::string id = std::to_string(s) + "_" + std::to_string(c) + "_n";
            const EventStory* story = stories.find(id);
            // An ASSERT, because the story is dereferenced right below.
            ASSERT_NE(story, nullptr) << id;
            EXPECT_GE(story->stills.size(), 2u) << id;
            EXPECT_LE(story->stills.size(), 4u) << id;
            for (const StillData& st : story->stills) {
                for (const std::string* caption : {&st.captionJp, &st.captionEn}) {
                    std::stringstream lines(*caption);
                    std::string line;
                    int count = 0;
                    while (std::getline(lines, line)) {
                        ++count;
                        // Each line is measured by itself, so a caption is held to its own line
                        // breaks and may not lean on wrapping.
                        EXPECT_LE(engine::TextLayout::layout(line, 24, 1, 0).width, width) << id << ": " << line;
                    }
                    EXPECT_LE(count, 2) << id << ": two lines fill the box at full size";
                }
                std::string picture;
                for (const StillActor& a : st.actors)
                    picture += a.sprite + "@" + std::to_string(a.at.x) + "," + std::to_string(a.at.y) + ";";
                EXPECT_TRUE(pictures.insert(picture).second) << id << " repeats a picture";
            }
        }
}
