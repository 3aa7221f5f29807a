// Whole setting rows take a finger: a tap on a check-box row's name ticks the
// box, a tap on a chooser row's left or right half steps it.
#include <gtest/gtest.h>

#include <map>

#include "Core/GameManager.h"
#include "Options/OptionWindowScript.h"
#include "Options/SavedOptions.h"
#include "UI/CheckBoxEx.h"
#include "UI/UICheckBox.h"
#include "UI/UIHolderScript.h"
#include "UI/UIUpDown.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "support/GameRun.h"

using namespace Quillbrook::Mirelight;
using testing_support::GameRun;

namespace {
// A finger's tap at a window point: down in one frame, up in the next,
// given after the platform's input so the UI's pointer pass sees it.
class Finger : public engine::EngineSystem {
public:
    std::map<int64_t, std::pair<engine::Vec2, engine::TouchPhase>> at;
    Finger() { engine::Engine::addSystem(this); }
    ~Finger() override { engine::Engine::removeSystem(this); }
    int order() const override { return -1000; }
    void beginFrame() override {
        if (auto it = at.find(engine::Time::frameCount()); it != at.end())
            engine::Input::setTouch(1, it->second.first, it->second.second);
    }
    void tap(GameRun& run, engine::Vec2 p) {
        const int64_t f = engine::Time::frameCount() + 1;
        at[f] = {p, engine::TouchPhase::Began};
        at[f + 1] = {p, engine::TouchPhase::Ended};
        run.frames(3);
    }
};

// A window point inside a row: `x` from its left edge (0 to 1), in its middle.
engine::Vec2 onRow(UIComponentBase& row, float x) {
    engine::RectF r = row.object()->getComponent<engine::RectTransform>()->screenRect();
    return {r.x + r.w * x, r.y + r.h * 0.5f};
}
}  // namespace

TEST(GameSettingRows, ATapOnANameTicksAndAHalfOfAChooserSteps) {
    GameRun run("Stage1");
    testing_support::quietStage(run.gm());
    OptionWindowScript& w = *run.gm().m_optionScript;
    w.Open();
    run.frames(2);
    UICheckBox* flashes = nullptr;
    UIUpDown* fps = nullptr;
    for (UIComponentBase* r : w.m_uiHolder->m_buttonList) {
        if (r->Name() == "フラッシュを抑える" || r->Name() == "Reduce flashes") flashes = dynamic_cast<UICheckBox*>(r);
        if (r->Name() == "FPS") fps = dynamic_cast<UIUpDown*>(r);
    }
    ASSERT_NE(flashes, nullptr);
    ASSERT_NE(fps, nullptr);

    Finger finger;
    const bool was = flashes->m_checkBox->isCheck();
    finger.tap(run, onRow(*flashes, 0.1f));  // on its name, far from the box
    EXPECT_NE(flashes->m_checkBox->isCheck(), was) << "the name ticks the box";
    EXPECT_EQ(SavedOptions::s_reduceFlashes, flashes->m_checkBox->isCheck()) << "and the choice is applied";
    finger.tap(run, onRow(*flashes, 0.1f));
    EXPECT_EQ(flashes->m_checkBox->isCheck(), was) << "and again back";

    ASSERT_EQ(fps->Word(), "60");
    finger.tap(run, onRow(*fps, 0.2f));  // the left half, on the name
    EXPECT_EQ(fps->Word(), "30");
    finger.tap(run, onRow(*fps, 0.9f));  // the right half, past the arrow
    EXPECT_EQ(fps->Word(), "60");
}
