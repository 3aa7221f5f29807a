/*
 * Runs the built game as a separate process on its TestUi scene and judges it from outside. The
 * first test feeds a scripted input file and checks the counters and values in the JSON report the
 * run leaves behind. The second takes a screenshot at a wide window size and samples single
 * pixels. Each has its own temporary directory, and checks the exit code before it reads any
 * output.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/HeadlessEngine.h"

namespace {
// Gives the exit code, or -1 when std::system reports anything but a normal exit. The leading
// assignments are shell syntax and reach only this command, so the test process keeps its own
// environment.
int run(const std::string& args) {
    std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + std::string(MIRELIGHT_BINARY) + " " + args +
                      " 2>/dev/null";
    int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}
// Parses with exceptions off: a missing or malformed file yields a discarded value, which the
// caller's is_object check turns into a test failure.
nlohmann::json readJson(const std::string& path) {
    std::ifstream f(path);
    std::stringstream ss;
    ss << f.rdbuf();
    return nlohmann::json::parse(ss.str(), nullptr, false);
}

// Window points of the test scene at 1280 x 720 (4/3 pixels per UI unit).
const char* kScript = R"(# Z with nothing selected presses the enter button (the submit target).
5 key Z down
6 key Z up
# Click Start: it counts and makes itself the keyboard's selection.
10 mouse 160 133 move
12 mouse 160 133 down
14 mouse 160 133 up
# Right moves the selection to Options; Return presses it.
20 key Right down
21 key Right up
25 key Return down
26 key Return up
# A press that slides off Quit clicks nothing.
28 mouse 666 133 down
29 mouse 666 200 move
30 mouse 666 200 up
# Drag the slider's handle from 0 to 7.
32 mouse 149 227 move
33 mouse 149 227 down
35 mouse 260 227 move
37 mouse 410 227 move
39 mouse 410 227 up
# Tick the check box.
45 mouse 101 307 down
46 mouse 101 307 up
# Drag the list up by 266 pixels (199.5 units), starting on a row.
50 mouse 1040 392 move
52 mouse 1040 392 down
54 mouse 1040 300 move
56 mouse 1040 200 move
58 mouse 1040 126 move
60 mouse 1040 126 up
# Click the row now in the middle of the view.
66 mouse 1040 360 down
68 mouse 1040 360 up
)";

struct Pixel {
    int r, g, b;
};
Pixel pixelAt(SDL_Surface* s, int x, int y) {
    // Rows lie pitch bytes apart, which can be more than 4 * width. The 4-byte step and the r, g,
    // b order hold only for an RGBA32 surface.
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2]};
}
}  // namespace

TEST(UiScene, ScriptedRunClicksDragsAndScrolls) {
    testing_support::TempDir dir;
    // The unnamed stream closes at the end of this statement, so the script is fully on disk
    // before the game starts.
    std::ofstream(dir.str() + "/ui.txt") << kScript;
    ASSERT_EQ(run("--headless --scene TestUi --frames 80 --input " + dir.str() + "/ui.txt --data-dir " + dir.str() +
                  " --report " + dir.str() + "/r.json"),
              0);
    auto report = readJson(dir.str() + "/r.json");
    ASSERT_TRUE(report.is_object());
    EXPECT_TRUE(report["errors"].empty()) << report["errors"].dump();
    const auto& ui = report["ui"];
    EXPECT_EQ(ui["enterClicks"], 1);
    EXPECT_EQ(ui["clicks"]["start"], 1);
    EXPECT_EQ(ui["clicks"]["options"], 1) << "arrow to the next button, then Return";
    EXPECT_EQ(ui["clicks"]["quit"], 0);
    EXPECT_EQ(ui["selected"], "Button1");
    EXPECT_EQ(ui["slider"], 7.0);
    EXPECT_EQ(ui["toggle"], true);
    EXPECT_NEAR(ui["listContentY"].get<double>(), 199.5, 0.01);
    // The divisor is 884, so the expected position is 1 - 199.5 / 884, about 0.774: it starts at 1
    // and falls as the content moves up.
    EXPECT_NEAR(ui["listPosition"].get<double>(), 1 - 199.5 / (30 * 44 - 4 - 432), 1e-3);
    EXPECT_EQ(ui["rowClicks"], 1) << "the drag that began on a row did not click it";
    EXPECT_EQ(ui["lastRow"], 9);
    EXPECT_EQ(ui["pointerOverUI"], true);
    EXPECT_LT(ui["fittedJa"].get<int>(), 32) << "best fit shrank the long line";
    EXPECT_LT(ui["fittedEn"].get<int>(), 32);
}

TEST(UiScene, WidePhoneScreenKeepsTheLayoutAndDrawsTheRadialFills) {
    testing_support::TempDir dir;
    const std::string shot = dir.str() + "/wide.png";
    ASSERT_EQ(run("--headless --scene TestUi --frames 4 --window 2400x1080 --screenshot " + shot +
                  " --screenshot-frame 2 --data-dir " + dir.str()),
              0);
    SDL_Surface* raw = IMG_Load(shot.c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    // Puts the pixels into the layout pixelAt reads, whatever format the PNG was loaded in. The
    // result is a new surface, so both need freeing.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_EQ(s->w, 2400);
    // 2 pixels a unit on a 1200 x 540 canvas centred at (1200, 540): the
    // quarter disc sits at (-350, -120), filled clockwise from the top.
    Pixel filled = pixelAt(s, 500 + 25, 780 - 25), empty = pixelAt(s, 500 - 25, 780 - 25);
    // Canvas y points up and pixel rows count down, so (-350, -120) lands on (1200 - 700, 540 +
    // 240) = (500, 780). Both samples lie 25 pixels above that centre, one to each side.
    EXPECT_GT(filled.r, 200) << "the top-right quarter is filled";
    EXPECT_LT(filled.b, 140);
    EXPECT_LT(empty.r, 120) << "the top-left quarter is not";
    Pixel half = pixelAt(s, 780 - 25, 780 + 25);
    EXPECT_LT(half.g, 120) << "the half disc leaves its left side empty";
    // The list hangs at the right edge of the wider canvas: the first row's face.
    Pixel row = pixelAt(s, 2300, 148);
    EXPECT_GT(row.r, 200);
    EXPECT_GT(row.g, 200);
    SDL_FreeSurface(s);
}
