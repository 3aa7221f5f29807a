#include "engine/core/Random.h"

#include <sstream>

namespace engine {
namespace {
struct RandomState {
    uint64_t seed = 12345;
    std::mt19937_64 gen{12345};
};
RandomState& state() {
    static RandomState s;
    return s;
}
}  // namespace

void Random::seed(uint64_t seed) {
    state().seed = seed;
    state().gen.seed(seed);
}
uint64_t Random::currentSeed() { return state().seed; }
std::mt19937_64& Random::generator() { return state().gen; }

int Random::range(int a, int b) {
    if (b <= a) return a;
    // Drawn by hand rather than through a distribution object: the standard
    // library's distributions differ between implementations, our runs must not.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do r = state().gen();
    while (r >= limit);
    return static_cast<int>(a + static_cast<int64_t>(r % span));
}

float Random::value() {
    // 24 bits mapped onto [0, 1] with both ends reachable.
    uint64_t r = state().gen() >> 40;
    return static_cast<float>(static_cast<double>(r) / static_cast<double>((1u << 24) - 1));
}

float Random::range(float a, float b) { return a + (b - a) * value(); }

std::string Random::saveState() {
    std::ostringstream out;
    out << state().gen;
    return out.str();
}

bool Random::loadState(const std::string& text) {
    // The standard text form: the 312 words of the state, then the position.
    std::istringstream in(text);
    std::mt19937_64 gen;
    in >> gen;
    if (in.fail()) return false;
    in >> std::ws;
    if (!in.eof()) return false;
    state().gen = gen;
    return true;
}

}  // namespace engine
