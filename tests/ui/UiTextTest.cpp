#include <gtest/gtest.h>

#include "engine/render/TextBlock.h"
#include "engine/ui/UIText.h"
#include "ui/UiTestSupport.h"

using namespace engine;
using ui_testing::UiFixture;

// Texts of a screen built hidden are readied in the frames after, within the
// renderer's time for new texts; one destroyed while waiting is passed over.
TEST_F(UiFixture, UiTextHiddenTextsAskedToPrepareSoonAreReadyAFewFramesLater) {
    SceneObject* window = SceneObject::create("Window");
    window->transform().setParent(&canvas->transform(), false);
    std::vector<UIText*> texts;
    for (int i = 0; i < 12; ++i)
        texts.push_back(UIFactory::text("Row" + std::to_string(i), &window->transform(),
                                        "行 " + std::to_string(i) + " の名前", 20 + i, {300, 30}, {0, 30.0f * i}));
    UIText* gone = UIFactory::text("Gone", &window->transform(), "消える", 18, {300, 30}, {0, -40});
    window->setActive(false);
    for (UIText* t : texts) t->prepareSoon();
    gone->prepareSoon();
    SceneObject::destroy(gone->object());
    for (UIText* t : texts) EXPECT_EQ(t->renderCount(), 0) << "nothing yet: the frame that built them is not held up";
    engine_->frames(30);
    for (UIText* t : texts) EXPECT_EQ(t->renderCount(), 1) << t->text();
    window->setActive(true);
    engine_->frames(1);
    for (UIText* t : texts) EXPECT_EQ(t->renderCount(), 1) << "shown: drawn from the glyphs placed while hidden";
}
