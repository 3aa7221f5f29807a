// Focus and background events: from the platform (or a script) to the
// application's focus listeners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/input/InputScript.h"

using namespace engine;

TEST(CoreFocus, FocusAndBackgroundReachTheListenersOnlyWhenTheyChangeTheAnswer) {
    Application::reset();
    std::vector<bool> heard;
    int id = Application::addFocusListener([&](bool focused) { heard.push_back(focused); });
    InputScript s;
    std::string err;
    ASSERT_TRUE(s.parse("1 focus lost\n2 app background\n3 focus gained\n4 app foreground\n5 focus gained\n", &err))
        << err;
    for (int f = 1; f <= 5; ++f) s.apply(f);
    // Lost; still away in the background; focus back while in the background; back.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Application::isFocused());
    Application::setInBackground(true);
    EXPECT_FALSE(Application::isFocused());
    EXPECT_TRUE(Application::isInBackground());
    Application::removeFocusListener(id);
    Application::reset();

    for (const char* bad : {"0 focus away", "0 app sleeping", "0 focus", "0 app background now"}) {
        InputScript b;
        EXPECT_FALSE(b.parse(bad, &err)) << bad;
        EXPECT_EQ(err.rfind("line 1: expected", 0), 0u) << bad << " -> " << err;
    }
}
