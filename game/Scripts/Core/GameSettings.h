#pragma once

namespace Quillbrook::Mirelight {

// The game-wide choices that outlive every scene: who plays, which stage,
// the text language, the run's speed, whether the title plays the stage by
// itself, and skipping event stills already seen. The run manager names them
// as its own statics; a screen that needs only one of them (the language of
// its texts, the stage it shows) includes this, not the run manager.
class GameSettings {
public:
    static inline int playerId = 0;
    static inline int StageId = 0;
    static inline float baseTimeScale = 1;
    static inline float TimeScale = 1;
    static inline int laungage = 0;  // 0 Japanese, 1 English
    static inline bool isTitleMode = false;
    static inline bool isAlreadyStillDontShow = false;

    // As a fresh program starts.
    static void Reset();
};

}  // namespace Quillbrook::Mirelight
