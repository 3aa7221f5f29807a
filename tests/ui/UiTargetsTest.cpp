#include <gtest/gtest.h>

#include "engine/ui/UIButton.h"
#include "engine/ui/UITargets.h"
#include "ui/UiTestSupport.h"

using namespace engine;
using ui_testing::UiFixture;

namespace {
const nlohmann::json* find(const nlohmann::json& targets, const std::string& name) {
    for (const auto& t : targets)
        if (t["name"] == name) return &t;
    return nullptr;
}
}  // namespace

TEST_F(UiFixture, UiTargetsListWhatAFingerCanPressAndWhetherItIsCovered) {
    UIButton* ok = UIFactory::button("Ok", &canvas->transform(), "OK", {100, 40}, {-200, 0});
    box("Picture", &canvas->transform(), {50, 50}, {200, 0});  // a graphic with nothing to act on it
    logOn(box("Panel", &canvas->transform(), {60, 60}, {0, 100})->object());

    nlohmann::json t = UITargets::describe();
    const nlohmann::json* okEntry = find(t, "Ok");
    ASSERT_NE(okEntry, nullptr) << t.dump();
    EXPECT_TRUE((*okEntry)["reachable"].get<bool>());
    // Window pixels, origin top left: the fixture's canvas is one pixel a unit.
    EXPECT_EQ((*okEntry)["rect"], (nlohmann::json{230, 250, 100, 40}));
    EXPECT_EQ(find(t, "Picture"), nullptr) << "a picture alone takes no press";
    ASSERT_NE(find(t, "Panel"), nullptr) << "a behaviour with pointer hooks does";

    // A window opened over the button: still listed, no longer reachable.
    box("Cover", &canvas->transform(), {400, 300}, {-200, 0});
    t = UITargets::describe();
    ASSERT_NE(find(t, "Ok"), nullptr);
    EXPECT_FALSE((*find(t, "Ok"))["reachable"].get<bool>());

    ok->setEnabled(false);
    EXPECT_EQ(find(UITargets::describe(), "Ok"), nullptr) << "a switched-off button is no target";
}
