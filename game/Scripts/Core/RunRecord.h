#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Core/RunSnapshot.h"

namespace Quillbrook::Mirelight {

// The run the save offers to continue.
struct RunOffer {
    bool offered = false;
    int stage = 0;
    int chara = 0;
    float clock = 0;  // run clock of the safe point
    float age = 0;    // run-clock seconds from the safe point to the run's last save
    int coins = 0;    // coins of the run as of the safe point
    float maxGameTime = 0;
};

// The stage run in progress as the save keeps it, in the save's "run"
// section: its coins so far, how many of them the saved balance holds, and
// the last safe point (RunSnapshot) from which a run that ended without its
// result panel (killed, crashed, the page discarded) is offered again.
//
// The balance and the record are written together (one file, one write):
// the saved balance plus the record's coins not yet banked is always what
// the player owns, whatever instant the game stopped at. The next start adds
// those coins once and marks them banked in the same write.
class RunRecord {
public:
    using Offer = RunOffer;

    // --- The run being played (a stage run, never the title's own).
    // A fresh run: it replaces whatever run the save offered.
    static void BeginNewRun(int stage, int chara);
    // The offered run goes on: its coins as of the safe point, banked as the
    // record says. Returns its safe point, or null when none is offered.
    static std::shared_ptr<const nlohmann::json> BeginResumedRun();
    static bool IsRecording() { return s_recording; }
    // The id of the run being recorded.
    static const std::string& RunId() { return s_id; }
    // The record with the run's coins now and the safe point as it stands;
    // inside the caller's save action when one is open.
    static void WriteCoins(float clock = -1);
    // A new safe point, with the coins.
    static void WriteSafePoint(std::shared_ptr<const RunSnapshot::SafePoint> safePoint);
    // The run ended with its result panel (or was given up): the record goes.
    // The caller banks the coins in the same action (Wallet::SaveMoney).
    static void EndRun();
    // The run's scene goes without an end (the game quits): the record stays
    // for the next start, nothing more is written for it.
    static void StopRecording();
    static int SafePoints() { return s_safePoints; }
    static float LastSafePointClock() { return s_lastSafePointClock; }

    // --- At start-up, and on the title and in the camp.
    // Adds the coins a run left in the save (once), then checks its safe
    // point: offered when it can be resumed, otherwise ended with one line.
    static void FoldAtStart();
    static const Offer& OfferedRun() { return s_offer; }
    // Ends the offered run as a lost one (its coins were kept at start-up).
    static void Decline();
    // Why the last saved run was not offered ("" when it was, or none was left).
    static const std::string& Refusal() { return s_refusal; }

    // The report's "resume" section.
    static nlohmann::json ReportState();
    // What the resumed run held right after its safe point was put back.
    static void NoteRestored(nlohmann::json state) { s_restored = std::move(state); }
    static void RegisterReport();

    // Back to a fresh program's state.
    static void Reset();

    static constexpr const char* kSection = "run";

private:
    static void write(float clock);
    // Everything of the run being recorded starts afresh, with this id.
    static void beginRecording(std::string id, int stage, int chara);

    static inline bool s_recording = false;
    static inline std::string s_id;
    static inline int s_stage = 0, s_chara = 0;
    // The last safe point of this run: as read from the save (a resumed
    // run), or as taken since.
    static inline std::shared_ptr<const nlohmann::json> s_safePoint;
    static inline std::shared_ptr<const RunSnapshot::SafePoint> s_taken;
    static inline float s_lastSafePointClock = -1;
    static inline int s_safePoints = 0;
    static inline bool s_resumed = false;
    static inline float s_resumedFrom = -1;
    static inline Offer s_offer;
    static inline std::string s_refusal;
    static inline nlohmann::json s_restored;
};

}  // namespace Quillbrook::Mirelight
