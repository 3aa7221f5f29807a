/*
 * Turns the run's static fields and the Wallet's coin counters into one save section, and reads
 * that section back at the next start. FoldAtStart has to come before BeginResumedRun, because it
 * fills the offer. Beginning a run opens recording, WriteCoins and WriteSafePoint replace the
 * section, EndRun removes it and StopRecording leaves it in place. The safe point sits in
 * s_safePoint when it was read from the save or in s_taken when it was made in this session, and
 * setting one leaves the other empty.
 */
#include "Core/RunRecord.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "Core/SaveKeys.h"
#include "Core/Wallet.h"
#include "engine/core/Log.h"
#include "engine/core/Report.h"
#include "engine/storage/JsonFile.h"
#include "engine/storage/SaveStore.h"

namespace Quillbrook::Mirelight {
namespace {
using json = nlohmann::json;

constexpr const char* kFormat = "mirelight-run";
constexpr int kVersion = 1;

// Not the game's generator: saving must never change what a run draws.
std::string newRunId() {
    std::random_device rd;
    const unsigned long long id = (static_cast<unsigned long long>(rd()) << 32) ^ rd();
    char buf[24];
    // Zero padding gives 16 hex digits, which fit the buffer with their terminator.
    std::snprintf(buf, sizeof buf, "%016llx", id);
    return buf;
}

// safePoint points into the JSON that was read, so it holds only as long as that section is not
// replaced or removed.
struct Envelope {
    std::string id;
    int stage = 0, chara = 0, coins = 0, banked = 0;
    float clock = 0;
    const json* safePoint = nullptr;
};

bool readEnvelope(const json& j, Envelope& e, std::string& why) {
    // Set up front for the plain failures below; the format and version checks overwrite it. It
    // stays set on success too, so only the return value tells whether the record was read.
    why = "its record is damaged";
    if (!j.is_object()) return false;
    auto str = [&](const char* k, std::string& out) {
        auto it = j.find(k);
        if (it == j.end() || !it->is_string()) return false;
        out = it->get<std::string>();
        return true;
    };
    // Negative numbers count as damage, as do missing ones.
    auto num = [&](const char* k, int& out) {
        auto it = j.find(k);
        return it != j.end() && engine::JsonFile::readInt(*it, out) && out >= 0;
    };
    std::string format;
    int version = 0;
    if (!str("format", format) || format != kFormat || !num("version", version)) {
        why = "its record was not written by this game";
        return false;
    }
    if (version != kVersion) {
        why = "its record was written by another version of the game";
        return false;
    }
    if (!str("id", e.id) || !num("stage", e.stage) || !num("chara", e.chara) || !num("coins", e.coins) ||
        !num("banked", e.banked))
        return false;
    auto clock = j.find("clock");
    if (clock == j.end() || !clock->is_number()) return false;
    e.clock = clock->get<float>();
    auto sp = j.find("safePoint");
    // A missing key is damage, but an explicit null is valid: the run had not reached a safe point
    // yet.
    if (sp == j.end()) return false;
    e.safePoint = sp->is_null() ? nullptr : &*sp;
    return true;
}

engine::SaveStore& store() { return engine::SaveStore::global(); }

// The record as the writing thread turns it into JSON: the frame hands over
// the small envelope and a pointer to the safe point, nothing more.
class RecordSource : public engine::SaveStore::SectionSource {
public:
    // Shares ownership of the safe point, so a later one can replace the statics while this record
    // is still waiting to be turned into JSON.
    RecordSource(json envelope, std::shared_ptr<const RunSnapshot::SafePoint> taken, std::shared_ptr<const json> read)
        : envelope_(std::move(envelope)), taken_(std::move(taken)), read_(std::move(read)) {}
    json toJson() const override {
        json rec = envelope_;
        // A safe point taken in this session wins over the one read from the save; with neither,
        // null is written, which readEnvelope accepts.
        rec["safePoint"] = taken_ ? RunSnapshot::ToJson(*taken_) : read_ ? *read_ : json();
        return rec;
    }

private:
    json envelope_;
    std::shared_ptr<const RunSnapshot::SafePoint> taken_;
    std::shared_ptr<const json> read_;
};
}  // namespace

// Reads the coins from Wallet at the moment of the call, so callers must set the counters first. A
// clock of -1, meaning no safe point yet, is stored as 0.
void RunRecord::write(float clock) {
    json envelope = {{"format", kFormat},
                     {"version", kVersion},
                     {"id", s_id},
                     {"stage", s_stage},
                     {"chara", s_chara},
                     {"coins", Wallet::RunCoins},
                     {"banked", Wallet::RunCoinsBanked},
                     {"clock", std::max(clock, 0.0f)}};
    store().setSectionSource(kSection, std::make_shared<RecordSource>(std::move(envelope), s_taken, s_safePoint));
}

// Clears the offer as well, so whoever still needs it must copy it before calling.
void RunRecord::beginRecording(std::string id, int stage, int chara) {
    s_recording = true;
    s_id = std::move(id);
    s_stage = stage;
    s_chara = chara;
    s_safePoint.reset();
    s_taken.reset();
    s_lastSafePointClock = -1;
    s_safePoints = 0;
    s_resumed = false;
    s_resumedFrom = -1;
    s_offer = {};
}

void RunRecord::BeginNewRun(int stage, int chara) {
    beginRecording(newRunId(), stage, chara);
    Wallet::RunCoins = 0;
    Wallet::RunCoinsBanked = 0;
    write(0);  // the run offered before, if any, ends here
}

std::shared_ptr<const json> RunRecord::BeginResumedRun() {
    const json* sec = store().section(kSection);
    Envelope e;
    std::string why;
    // Every check comes before the first change, so a null result leaves the offer and the
    // recording state as they were.
    if (!s_offer.offered || !sec || !readEnvelope(*sec, e, why) || !e.safePoint) return nullptr;
    const RunOffer offer = s_offer;
    beginRecording(e.id, e.stage, e.chara);
    // Copied out of the section, because the next write replaces the JSON that e.safePoint points
    // into.
    s_safePoint = std::make_shared<const json>(*e.safePoint);
    s_lastSafePointClock = offer.clock;
    s_resumed = true;
    s_resumedFrom = offer.clock;
    // Coins earned again between the safe point and the last save pay
    // nothing: the balance has them already.
    Wallet::RunCoins = offer.coins;
    // With 40 coins at the safe point and 55 banked, the run goes on at 40. If it stops at 50, the
    // next start adds nothing, as 50 is not above 55.
    Wallet::RunCoinsBanked = e.banked;
    return s_safePoint;
}

void RunRecord::WriteCoins(float clock) {
    if (!s_recording) return;
    write(clock >= 0 ? clock : s_lastSafePointClock);
}

void RunRecord::WriteSafePoint(std::shared_ptr<const RunSnapshot::SafePoint> safePoint) {
    if (!s_recording || !safePoint) return;
    // Read before the move below empties the pointer.
    const float clock = RunSnapshot::Clock(*safePoint);
    s_taken = std::move(safePoint);
    s_safePoint.reset();
    s_lastSafePointClock = clock;
    ++s_safePoints;
    write(clock);
}

// Zeroes the run's coin counters through StopRecording, so the coins must be banked before this
// call.
void RunRecord::EndRun() {
    store().removeSection(kSection);
    StopRecording();
}

void RunRecord::StopRecording() {
    s_recording = false;
    s_safePoint.reset();
    s_taken.reset();
    Wallet::RunCoins = 0;
    Wallet::RunCoinsBanked = 0;
}

void RunRecord::FoldAtStart() {
    s_offer = {};
    s_refusal.clear();
    const json* sec = store().section(kSection);
    if (!sec) return;
    // Stays open to the end of the function, so the new balance and the banked mark belong to the
    // same action.
    engine::SaveStore::Action action(store());
    Envelope e;
    std::string why;
    if (!readEnvelope(*sec, e, why)) {
        s_refusal = why;
        engine::Log::error("Saved run not resumed: " + why);
        store().removeSection(kSection);
        return;
    }
    // The coins first: they are the player's whatever becomes of the run.
    if (e.coins > e.banked && Wallet::IsMoneyLoaded()) {
        // With 55 coins and 40 banked, 15 are added and banked becomes 55, so another start on the
        // same record adds none.
        Wallet::Add(e.coins - e.banked);
        store().save(SaveKeys::Money, Wallet::Money);
        json banked = *sec;
        banked["banked"] = e.coins;
        store().setSection(kSection, std::move(banked));
        // The section was just replaced, so the old pointer and e.safePoint must be fetched again
        // before the safe point is checked.
        sec = store().section(kSection);
        readEnvelope(*sec, e, why);
    }
    if (!e.safePoint) {
        // Left before its first safe point: nothing to go back to.
        store().removeSection(kSection);
        return;
    }
    RunSnapshot::Summary summary;
    if (!RunSnapshot::Check(*e.safePoint, e.stage, e.chara, &summary, &why)) {
        s_refusal = why;
        engine::Log::error("Saved run not resumed: " + why);
        store().removeSection(kSection);
        return;
    }
    s_offer.offered = true;
    s_offer.stage = e.stage;
    s_offer.chara = e.chara;
    s_offer.clock = summary.clock;
    // A last save at 125 s with a safe point at 120 s gives 5; a negative difference becomes 0.
    s_offer.age = std::max(0.0f, e.clock - summary.clock);
    s_offer.coins = summary.coins;
    s_offer.maxGameTime = summary.maxGameTime;
}

void RunRecord::Decline() {
    // Beginning a run clears the offer, so a late call cannot remove the section of a run being
    // recorded.
    if (!s_offer.offered) return;
    s_offer = {};
    store().removeSection(kSection);
}

json RunRecord::ReportState() {
    json j;
    j["offered"] = s_offer.offered;
    if (s_offer.offered) {
        j["stage"] = s_offer.stage;
        j["chara"] = s_offer.chara;
        j["clock"] = s_offer.clock;
        j["age"] = s_offer.age;
        j["coins"] = s_offer.coins;
    }
    j["refused"] = s_refusal;
    j["recording"] = s_recording;
    j["resumed"] = s_resumed;
    j["resumedFrom"] = s_resumedFrom;
    if (!s_restored.is_null()) j["restored"] = s_restored;
    j["safePoints"] = s_safePoints;
    j["lastSafePointClock"] = s_lastSafePointClock;
    j["runCoins"] = Wallet::RunCoins;
    j["runCoinsBanked"] = Wallet::RunCoinsBanked;
    return j;
}

void RunRecord::RegisterReport() {
    engine::Report::setProvider("resume", [] { return ReportState(); });
}

void RunRecord::Reset() {
    beginRecording("", 0, 0);
    // Must follow beginRecording, which switches recording on. The saved section and the Wallet
    // counters are not touched.
    s_recording = false;
    s_refusal.clear();
    s_restored = nullptr;
}

}  // namespace Quillbrook::Mirelight
