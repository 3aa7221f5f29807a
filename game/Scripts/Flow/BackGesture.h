#pragma once

namespace Quillbrook::Mirelight {

// The phone's back gesture (a browser's back, a system back button): it
// opens the options window, which pauses a run, instead of leaving the game;
// only from that window does it ask to leave.
class BackGesture {
public:
    enum class Outcome {
        AskToLeave = 0,  // the options window is open already, or the screen has none: ask first
        Opened = 1,      // the options window opened
        Busy = 2,        // the run cannot pause now (the level-up window, a cut-in): nothing happens
    };
    static Outcome Handle();
};

}  // namespace Quillbrook::Mirelight
