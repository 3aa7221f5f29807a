/*
 * Decides when the run in progress is written to the save. start joins the recording that a
 * resumed run has opened or begins a new one, and lateUpdate then takes a safe point in quiet
 * moments or writes just the coins in busy ones. Losing focus and quitting save at once through
 * SaveNow, and onDestroy banks the coins and stops recording.
 */
#include "Core/RunSaver.h"

#include "Core/GameManager.h"
#include "Core/GameSettings.h"
#include "Core/RunRecord.h"
#include "Core/RunSnapshot.h"
#include "Core/Wallet.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/storage/SaveStore.h"

namespace Quillbrook::Mirelight {

RunSaver* RunSaver::instance = nullptr;

GameManager* RunSaver::gm() const { return object()->getComponent<GameManager>(); }

bool RunSaver::recording() const {
    // The id must match as well, so this saver does not write into another run that began after
    // its own.
    return m_recordingHere && RunRecord::IsRecording() && RunRecord::RunId() == m_runId;
}

void RunSaver::start() {
    GameManager* g = gm();
    if (!g || GameSettings::isTitleMode || g->isHome) {
        setEnabled(false);
        return;
    }
    instance = this;
    m_recordingHere = true;
    if (RunRecord::IsRecording()) {
        // A resumed run: its safe point is the one it started from.
        m_hasSafePoint = true;
        m_lastSafeClock = RunRecord::LastSafePointClock();
    } else {
        RunRecord::BeginNewRun(GameSettings::StageId, GameSettings::playerId);
    }
    m_runId = RunRecord::RunId();
    // The listener captures this, so onDestroy has to remove it before the object goes.
    m_focusListener = engine::Application::addFocusListener([this](bool focused) {
        if (!focused) SaveNow();
    });
}

void RunSaver::onDestroy() {
    if (m_focusListener) engine::Application::removeFocusListener(m_focusListener);
    m_focusListener = 0;
    if (instance == this) instance = nullptr;
    // A run that has already ended has no record to keep, so nothing is banked here.
    if (!recording()) return;
    m_recordingHere = false;
    // The run stays for the next start; its coins are banked now, with the
    // record in the same write, so they are never counted twice.
    engine::SaveStore::Action action(engine::SaveStore::global());
    // Must come before StopRecording, which sets the run's coins to zero.
    Wallet::SaveMoney();
    RunRecord::StopRecording();
}

void RunSaver::takeSafePoint(GameManager& g) {
    RunRecord::WriteSafePoint(RunSnapshot::Take(g, Wallet::RunCoins));
    m_lastSafeClock = g.gameTime;
    m_hasSafePoint = true;
    m_wanted = false;
    // A safe point carries the coins too, so it also restarts the wait for the next coin write.
    m_coinsWritten = Wallet::RunCoins;
    m_lastCoinWrite = engine::Time::unscaledTime();
}

void RunSaver::writeCoins(GameManager& g) {
    RunRecord::WriteCoins(g.gameTime);
    m_coinsWritten = Wallet::RunCoins;
    m_lastCoinWrite = engine::Time::unscaledTime();
}

void RunSaver::SaveNow() {
    GameManager* g = gm();
    if (!g || !recording()) return;
    // Outside a quiet moment the last safe point stands and only changed coins are written.
    if (RunSnapshot::IsQuiet(*g)) takeSafePoint(*g);
    else if (Wallet::RunCoins != m_coinsWritten) writeCoins(*g);
}

void RunSaver::lateUpdate() {
    GameManager* g = gm();
    if (!g || !recording()) return;
    // Quitting: this frame is the last one the run has.
    if (engine::Application::quitRequested()) {
        if (!m_quitSaved) SaveNow();
        // Later frames may still run while the quit is pending; the flag keeps them from saving
        // again.
        m_quitSaved = true;
        return;
    }
    if (RunSnapshot::IsQuiet(*g)) {
        // Safe points are spaced by game time, but coin writes by unscaled time, which the time
        // scale does not affect.
        if (!m_hasSafePoint || m_wanted || g->gameTime - m_lastSafeClock >= kSafePointSeconds) takeSafePoint(*g);
    } else if (Wallet::RunCoins != m_coinsWritten && engine::Time::unscaledTime() - m_lastCoinWrite >= kCoinSeconds) {
        writeCoins(*g);
    }
}

}  // namespace Quillbrook::Mirelight
