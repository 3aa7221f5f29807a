/*
 * Carries a safe point across a scene load: Continue claims the offer, parks the snapshot in
 * s_pending and loads the stage, then Apply uses it up.
 */
#include "Core/RunResume.h"

#include "Core/AudioManager.h"
#include "Core/GameManager.h"
#include "Core/GameSettings.h"
#include "Core/RunRecord.h"
#include "Core/RunReport.h"
#include "Core/RunSnapshot.h"
#include "Core/SceneFlow.h"
#include "engine/core/Log.h"

namespace Quillbrook::Mirelight {

void RunResume::Continue() {
    // A copy, because BeginResumedRun clears the offer and the stage and character are needed
    // after it.
    const RunRecord::Offer offer = RunRecord::OfferedRun();
    if (!offer.offered || Pending()) return;
    s_pending = RunRecord::BeginResumedRun();
    if (!s_pending) return;
    GameSettings::StageId = offer.stage;
    GameSettings::playerId = offer.chara;
    GameSettings::isTitleMode = false;
    engine::Log::info("Continuing the run on stage " + std::to_string(offer.stage + 1) + " at " +
                      std::to_string(offer.clock) + " s");
    // Straight into the stage: the intro card was seen when the run began.
    SceneFlow::Load("Stage1");
}

void RunResume::Apply(GameManager& gm) {
    // The move empties s_pending, so Pending turns false whether or not the restore works.
    std::shared_ptr<const nlohmann::json> snapshot = std::move(s_pending);
    std::string why;
    if (!snapshot || !RunSnapshot::Restore(gm, *snapshot, &why)) {
        engine::Log::error("The run could not be continued (" + why + "); a new one starts");
        RunRecord::BeginNewRun(GameSettings::StageId, GameSettings::playerId);
        gm.GameStart(GameSettings::playerId);
        return;
    }
    // Set before the report is taken, so that the noted state already says the run is resumed.
    gm.isResumedRun = true;
    RunRecord::NoteRestored(RunReport(gm));
    gm.Resume();
    if (AudioManager::instance) AudioManager::instance->PlaySfx(AudioManager::Sfx::Select);
}

}  // namespace Quillbrook::Mirelight
