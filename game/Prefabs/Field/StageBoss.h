#pragma once
#include <string>

namespace Quillbrook::Mirelight {

// Each stage's boss as the player meets it: its enemy kind and its name and
// title line in both languages. The one place these texts are written: the
// stage spawner, the boss cut-in and the boss bar all show them from here.
struct StageBoss {
    int kind;  // the boss's enemy id; its first walking frame is its picture
    const char* nameJp;
    const char* nameEn;
    const char* titleJp;
    const char* titleEn;

    // Stage indices 0 to 4 (4: the stage no hub gate leads to); others get stage 0's.
    static const StageBoss& ForStage(int stageId);
    // The picture's sprite name.
    std::string PictureName() const { return "enemy" + std::to_string(kind) + "_walk0"; }
};

}  // namespace Quillbrook::Mirelight
