// The browser build reads and writes floats through the portable forms of
// NumberText.h: they must give what std::from_chars / std::to_chars give.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "engine/core/NumberText.h"

using namespace engine;

namespace {
// Without a precision std::to_chars writes the shortest text that reads back as the same float. It
// adds no terminating zero, so the string ends at r.ptr.
std::string standardText(float v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
}  // namespace

TEST(CoreNumberText, PortableShortestTextIsTheStandardOne) {
    // Covers both ends of the float range, a subnormal and both zeros. Comparing text tells -0
    // from 0, which comparing floats would not.
    const float table[] = {10.0f,    0.5f,        1.25f, 100.0f, 123456.0f, 1234567.0f,  1e7f,          1e10f,
                           0.001f,   0.0001f,     1e-5f, -2.5f,  0.1f,      1.0f / 3.0f, 3.4028235e38f, 1.17549435e-38f,
                           1.4e-45f, 16777216.0f, 0.0f,  -0.0f};
    for (float v : table) EXPECT_EQ(shortestFloatTextPortable(v), standardText(v)) << standardText(v);
    // The fixed seed repeats the same values on each run. Random bit patterns reach all exponents,
    // which evenly spread values would hardly do.
    std::mt19937 rng(5);
    std::uniform_int_distribution<uint32_t> bits;
    for (int i = 0; i < 20000; ++i) {
        uint32_t b = bits(rng);
        float v;
        std::memcpy(&v, &b, sizeof v);
        if (std::isnan(v)) continue;
        ASSERT_EQ(shortestFloatTextPortable(v), standardText(v)) << "bits " << b;
    }
}

TEST(CoreNumberText, PortableParsingTakesAndRefusesWhatFromCharsDoes) {
    const char* table[] = {"1.5",   "-2",    "1e3",  "0.25", ".5",  "5.",  "-0", "3.4028235e38",
                           "1e-40", "1e-50", "1e39", "",     "+1",  " 1",  "1 ", "1.5x",
                           "0x10",  "abc",   "-",    "1e",   "inf", "nan", "1,5"};
    for (const char* text : table) {
        float standard = -7, portable = -7;
        auto [p, ec] = std::from_chars(text, text + std::strlen(text), standard);
        // from_chars succeeds on a valid beginning and stops there, so "1.5x" counts as good only
        // if the end was reached, which it was not.
        bool standardOk = ec == std::errc() && p == text + std::strlen(text);
        EXPECT_EQ(parseFloatTextPortable(text, portable), standardOk) << '"' << text << '"';
        // NaN is unequal to itself, so for "nan" only the acceptance is compared.
        if (standardOk && !std::isnan(standard)) {
            EXPECT_EQ(portable, standard) << text;
        }
    }
}
