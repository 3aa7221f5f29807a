/*
 * Converts amplitude levels both ways: +20 dB is a gain of 10, while -80 dB and below become
 * exactly 0.
 */
#include "engine/audio/Decibel.h"

#include <cmath>

namespace engine {

float Decibel::toGain(float db) {
    if (!(db > silent)) return 0.0f;  // also catches NaN
    if (db > maximum) db = maximum;
    return std::pow(10.0f, db / 20.0f);
}

float Decibel::fromGain(float gain) {
    if (!(gain > 0.0f)) return silent;
    float db = 20.0f * std::log10(gain);
    return db < silent ? silent : db;
}

}  // namespace engine
