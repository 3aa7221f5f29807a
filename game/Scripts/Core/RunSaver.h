#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace Quillbrook::Mirelight {

class GameManager;

// Keeps the stage run being played in the save (RunRecord): a safe point
// every few seconds of the run's clock at quiet moments, the run's coins
// every few seconds while it is not quiet (the level-up window, a roulette,
// the boss's last seconds), and both at once whenever the game is left: the
// window or the app losing the focus, the page hidden, the game quitting.
// Sits on the run manager's object of a stage scene; does nothing on the
// title's own run.
class RunSaver : public engine::Behaviour {
public:
    static constexpr float kSafePointSeconds = 5;  // of the run's clock
    static constexpr float kCoinSeconds = 3;       // real seconds, while not quiet

    static RunSaver* instance;

    // A safe point if the run is quiet, else the coins (leaving the game).
    void SaveNow();
    // The next quiet frame takes a safe point (an item was just taken).
    void RequestSafePoint() { m_wanted = true; }

protected:
    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    GameManager* gm() const;
    bool recording() const;
    void takeSafePoint(GameManager& gm);
    void writeCoins(GameManager& gm);

    int m_focusListener = 0;
    float m_lastSafeClock = -1;
    bool m_hasSafePoint = false;
    double m_lastCoinWrite = -1e9;
    int m_coinsWritten = -1;
    bool m_wanted = false;
    bool m_quitSaved = false;
    // This scene's run is the one recorded (a scene going while the next
    // one's run is already set up must leave that run alone).
    bool m_recordingHere = false;
    std::string m_runId;
};

}  // namespace Quillbrook::Mirelight
