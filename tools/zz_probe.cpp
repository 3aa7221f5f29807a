/*
 * Plays a single run with the matrix's bot, stage and player coming from the first two arguments,
 * and prints weapon tallies along the way. The probe is registered as an engine system before
 * playRun starts, and its endFrame reads the shared GameManager.
 */
#include <cstdio>
#include "tools/matrix/RunBot.h"
using namespace play_matrix;
using namespace Quillbrook::Mirelight;
// Plays like the matrix and prints the tally of the first weapon every 10 s.
class Probe : public engine::EngineSystem {
public:
    int order() const override { return 100000; }
    void endFrame() override {
        GameManager* gm = GameManager::instance;
        if (!gm) return;
        int t = (int)gm->gameTime;
        if (t != last && t % 10 == 0) {
            // Many frames fall in the same second; remembering it prints the tally once for t=10,
            // not every frame.
            last = t;
            for (int id : {0, 22, 1, 15})
                if (gm->weaponTally.Of(id).hits)
                    printf("t=%d item %d hits %d dmg %.0f kills %d enemies %d\n", t, id, gm->weaponTally.Of(id).hits,
                           gm->weaponTally.Of(id).damage, gm->weaponTally.Of(id).kills, gm->enemyCount);
        }
    }
    int last = -1;
};
int main(int argc, char** argv) {
    BotConfig c;
    c.stage = atoi(argv[1]);
    c.player = atoi(argv[2]);
    c.mode = argc > 3 && std::string(argv[3]) == "idle" ? Mode::Idle : Mode::Careful;
    // Matches the matrix's seed for --seed 1: stage 2, player 1 gives 22.
    c.seed = 1 + c.stage * 10 + c.player;
    static Probe probe;
    Quillbrook::Mirelight::registerGame();
    engine::Engine::addSystem(&probe);
    BotResult r = playRun(c, "/tmp/field/probe");
    printf("%s\n", r.json().dump().c_str());
}
