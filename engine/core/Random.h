#pragma once
#include <cstdint>
#include <random>
#include <string>

namespace engine {

// The one seedable generator of the process, so a run is reproducible from its seed.
class Random {
public:
    static void seed(uint64_t seed);
    static uint64_t currentSeed();
    // Integer in [a, b): b is excluded; returns a when b <= a.
    static int range(int a, int b);
    // Real in [a, b]: both ends included.
    static float range(float a, float b);
    // Real in [0, 1].
    static float value();
    static std::mt19937_64& generator();
    // The generator's whole state as text, and back (a resumed run draws on
    // as the interrupted one would have). False, changing nothing, for text
    // that is not such a state.
    static std::string saveState();
    static bool loadState(const std::string& text);
};

}  // namespace engine
