// Event scenes played in the game: marking themselves seen, turning their
// stills after a run and inside the gallery, the continue screen coming once
// with the last still, and the camera fit.
#include <gtest/gtest.h>

#include <string>

#include "Core/GameManager.h"
#include "Data/EventStoryData.h"
#include "Events/EventSceneScript.h"
#include "Events/EventStillScript.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/UIText.h"
#include "support/GameRun.h"
#include "support/InputFeed.h"

using namespace Quillbrook::Mirelight;
using testing_support::GameRun;
using testing_support::InputFeed;

namespace {
template <class T>
T* find() {
    return engine::SceneManager::findComponent<T>(true);
}

// Counts the loads of one scene while it lives.
struct LoadCount {
    std::string scene;
    int count = 0;
    // Handle of the listener, kept so that the destructor can take the same one off again.
    int id;
    explicit LoadCount(std::string s) : scene(std::move(s)) {
        // The callback holds this object's address, so a LoadCount has to stay where it was made:
        // a copy would have a count that never rises, and its destructor would remove the
        // original's listener.
        id = engine::SceneManager::addListener([this](engine::SceneManager::Event e, const std::string& name) {
            if (e == engine::SceneManager::Event::Loaded && name == scene) ++count;
        });
    }
    ~LoadCount() { engine::SceneManager::removeListener(id); }
};

const int kSettle = 30;  // frames: past a still's moment before input turns it
}  // namespace

TEST(GameEventScene, AfterARunConfirmAndTapTurnTheStillsAndTheContinueScreenComesOnceAtTheEnd) {
    // Declared before the run, so that loads made while the run starts up are counted as well.
    LoadCount continues("EventUI");
    GameRun run("1_1_n");
    InputFeed feed;
    EXPECT_TRUE(engine::SaveStore::global().exists("1_1_n")) << "the event marks itself seen";
    auto* stills = find<EventStillScript>();
    ASSERT_NE(stills, nullptr);
    ASSERT_EQ(stills->Count(), 3);
    const EventStory* story = EventStoryData::main().find("1_1_n");
    EXPECT_EQ(stills->m_caption->text(), story->stills[0].captionJp);

    feed.tapKey(engine::Key::Z);
    EXPECT_EQ(stills->m_index, 0) << "a press in a still's first moment is not a turn";
    // The wait is repeated before each press that should turn a still, since a press that comes
    // too early is ignored, as the one above was.
    run.frames(kSettle);
    feed.tapKey(engine::Key::Z);
    EXPECT_EQ(stills->m_index, 1);
    // Index 1 of 0 to 2 is not the last still, so EventUI must not have been loaded by now.
    EXPECT_EQ(continues.count, 0) << "the continue screen would take the presses meant for the stills";
    run.frames(kSettle);
    feed.click({640, 300});
    EXPECT_EQ(stills->m_index, 2) << "a tap turns too";
    EXPECT_EQ(stills->m_caption->text(), story->stills[2].captionJp);
    run.frames(2);
    EXPECT_TRUE(engine::SceneManager::isLoaded("EventUI"));
    run.frames(kSettle);
    // With the last still up, another confirm must neither wrap the index round to 0 nor load
    // EventUI a second time.
    feed.tapKey(engine::Key::Return);
    run.frames(kSettle);
    EXPECT_EQ(stills->m_index, 2) << "the last still stays for the continue screen";
    EXPECT_EQ(continues.count, 1);
}

TEST(GameEventScene, CancelAfterARunSkipsToTheLastStill) {
    GameRun run("3_3_n");
    InputFeed feed;
    run.frames(kSettle);
    // One press has to go from the first still straight to the last, where the continue screen
    // follows just as it does after turning them one by one.
    feed.tapKey(engine::Key::X);
    auto* stills = find<EventStillScript>();
    EXPECT_TRUE(stills->IsLast());
    run.frames(2);
    EXPECT_TRUE(engine::SceneManager::isLoaded("EventUI"));
}

TEST(GameEventScene, InsideTheGalleryTheStillsTurnByArrowsRoundAndRoundWithoutAContinueScreen) {
    GameRun run("EventViewerUI");
    InputFeed feed;
    // Loaded on top of the gallery, which stays the active scene; the two save checks below rest
    // on that.
    engine::SceneManager::loadSceneAdditive("2_4_n");
    run.frames(2);
    auto* stills = find<EventStillScript>();
    ASSERT_NE(stills, nullptr);
    auto& store = engine::SaveStore::global();
    EXPECT_TRUE(store.exists("EventViewerUI")) << "the active scene is the gallery";
    EXPECT_FALSE(store.exists("2_4_n")) << "watching in the gallery is not seeing it after a run";
    run.frames(kSettle);
    feed.tapKey(engine::Key::Left);
    EXPECT_EQ(stills->m_index, stills->Count() - 1) << "left from the first goes round to the last";
    run.frames(kSettle);
    // The step right starts from the last still, so the two presses cover the wrap in both
    // directions.
    feed.tapKey(engine::Key::Right);
    EXPECT_EQ(stills->m_index, 0);
    run.frames(kSettle);
    feed.tapKey(engine::Key::Z);
    EXPECT_EQ(stills->m_index, 0) << "confirm belongs to the gallery's list";
    EXPECT_FALSE(engine::SceneManager::isLoaded("EventUI"));
}

TEST(GameEventScene, CameraShowsAtLeastTwentyByTenUnits) {
    struct Case {
        // The size is half the height in units, so ten units of height need 5 and twenty of width
        // need 10 / aspect; the larger wins. At 4:3 that is 7.5, while at 21:9 the width would
        // need only about 4.29 and the height's 5 holds.
        float aspect, size;
    } cases[] = {{16 / 9.0f, 5.625f}, {21 / 9.0f, 5}, {4 / 3.0f, 7.5f}, {2, 5}, {1.999f, 5.0025f}};
    for (const Case& c : cases) EXPECT_NEAR(EventSceneScript::OrthoSizeFor(c.aspect), c.size, 1e-3f) << c.aspect;
    GameRun run("4_0_n");
    run.frames(1);
    auto* scene = find<EventSceneScript>();
    ASSERT_NE(scene, nullptr);
    // Both sides are integers, hence the cast in the division below: without it 1280 / 720 would
    // give 1 and an expected size of 10 instead of 5.625.
    const engine::Vec2i screen = engine::Application::screenSize();
    EXPECT_NEAR(scene->m_camera->orthographicSize(),
                EventSceneScript::OrthoSizeFor(static_cast<float>(screen.x) / screen.y), 1e-4f);
}
