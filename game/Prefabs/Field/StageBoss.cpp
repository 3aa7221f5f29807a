/*
 * Keeps the boss table, one row per stage index, and hands out references into it.
 */
#include "Prefabs/Field/StageBoss.h"

namespace Quillbrook::Mirelight {

const StageBoss& StageBoss::ForStage(int stageId) {
    static const StageBoss bosses[5] = {
        {10, "オーバーシア", "Overseer", "触手高原のぬし", "Master of the Tentacle Plateau"},
        {30, "グレイヴキング", "Grave King", "はずれのぼちの王", "King of the Outskirts Graveyard"},
        {45, "クロックコア", "Clockwork Core", "メカニック研究所の心臓", "Heart of the Mechanic Institute"},
        {60, "マザーセル", "Mother Cell", "危険細胞ラボ最奥のあるじ", "Ruler of the Cell Lab's Innermost"},
        {63, "マイアハート", "Mire Heart", "沼の底の鼓動", "Pulse Beneath the Mire"},
    };
    // Stage -1 or 5 gets row 0, so the index stays inside the table; the static table keeps the
    // reference valid.
    return bosses[stageId >= 0 && stageId < 5 ? stageId : 0];
}

}  // namespace Quillbrook::Mirelight
