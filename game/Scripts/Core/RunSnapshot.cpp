/*
 * Turns a running stage into plain numbers, those into JSON, and the JSON back into a running
 * stage. Take copies the game manager, player, items, pool and spawner into a SafePoint that
 * points at nothing in the scene, so ToJson can work on it later without the game. On the way back
 * parse fills a fresh SafePoint and refuses it with the first wrong value it met; Check stops
 * there and reports, while Restore goes on to rebuild the run, having changed nothing before parse
 * agreed. Items, enemy kinds and the character are indices into data tables, so a fingerprint of
 * those tables travels with them. ToJson and parse share the row layouts by position alone, so a
 * change to one needs the other.
 */
#include "Core/RunSnapshot.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Data/CharaData.h"
#include "Data/EnemyData.h"
#include "Data/ItemData.h"
#include "Field/Enemy.h"
#include "Items/ChestBoxScript.h"
#include "Items/LevelUpItemData.h"
#include "Run/Player.h"
#include "Spawner/SpawnerBase.h"
#include "Weapons/Bullet.h"
#include "Weapons/Weapon.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"

namespace Quillbrook::Mirelight {
// The state of the pieces, as plain numbers (the file keeps them as arrays:
// a crowd of a thousand enemies stays small).
namespace snapshot_parts {
// One enemy of the pool. The members follow the columns of its JSON row, and Take fills them by
// position, so their order matters. The boss mark is not a column: ToJson turns it into bossIndex
// and parse sets it back.
struct EnemyState {
    int kind = 0;
    float x = 0, y = 0, rotation = 0, health = 0;
    bool timed = false;
    float aliveTime = 0;
    float dirX = 0, dirY = 0, knockTime = 0, knockX = 0, knockY = 0, elapsed = 0;
    int exp = 1;
    bool boss = false;
};
// One experience gem. The last three numbers are its boundPos, kept apart from its position
// because a gem can be saved while it is following.
struct GemState {
    float x = 0, y = 0, z = 0;
    bool follow = false;
    float followTime = 0;
    int exp = 1;
    float bx = 0, by = 0, bz = 0;
};
struct ChestState {
    float x = 0, y = 0, z = 0, elapsed = 0;
};
// Take fills this by position too, so the order of the members must match its initializer.
struct WeaponState {
    float timer = 0, next = 0, elapsed = 0, angle = 0;
    int volley = 0, fires = 0;
    std::vector<float> targets, currents;  // x, y pairs (wandering wisps)
};
// An item has no id of its own here: its place in SafePoint::items is its place in the catalogue.
struct ItemState {
    int level = 0;
    bool open = false, bought = false, hasWeapon = false;
    WeaponState weapon;
};
}  // namespace snapshot_parts
using namespace snapshot_parts;

// Holds values only, no pointers into the scene, so it outlives the stage it was taken from. The
// defaults are what a part that is absent leaves behind, for instance lastY = 1 when there is no
// player.
struct RunSnapshot::SafePoint {
    int stage = 0, chara = 0;
    float maxGameTime = 0, clock = 0, exp = 0, health = 0, addMoney = 0;
    int level = 0, kill = 0, coins = 0, noGemFrames = 0, allGemFrames = 0;
    bool bossMode = false, middleBoss = false;
    float px = 0, py = 0, lastX = 0, lastY = 1, healTime = 0, hitFlash = 0;
    std::vector<ItemState> items;
    std::vector<EnemyState> enemies;
    std::vector<GemState> gems;
    std::vector<ChestState> chests;
    float levelTime = 0, timer = 0, nextMiddleBoss = 0, nextEvent = 0, spawnerClock = 0;
    // bossKind is an index into the enemy list, or -1 for no boss.
    int spawnerLevel = 0, bossKind = -1;
    float bossSpawnTime = -1;
    std::vector<bool> latches;
    std::string random;
    std::string content;  // the tables' fingerprint, taken with the rest
    long long frame = 0;
};

namespace {
using json = nlohmann::json;
using Data = RunSnapshot::SafePoint;

// Pools never hold more than these; a safe point that says otherwise is not ours.
constexpr size_t kMaxEnemies = 20000;
// Index of the chest boxes in the pool's list of pools; Take reads that pool and Restore draws
// from it.
constexpr int kChestBoxKind = 9;

// Reads numbers out of the file, remembering the first thing that was wrong.
class Reader {
public:
    // Empty as long as nothing went wrong; ok() is just this test, so a failure must come with
    // some text.
    std::string why;
    bool ok() const { return why.empty(); }
    // Later failures are dropped: they are often consequences of the first one, which is the
    // useful message.
    void fail(const std::string& what) {
        if (why.empty()) why = what;
    }
    // The pointer returned points into j, so it is good only while the document lives. Null means
    // the failure is already noted and the caller can simply skip the part.
    const json* field(const json& j, const char* k) {
        if (!j.is_object()) {
            fail("not an object where " + std::string(k) + " should be");
            return nullptr;
        }
        auto it = j.find(k);
        if (it == j.end()) {
            fail(std::string(k) + " is missing");
            return nullptr;
        }
        return &*it;
    }
    // Checks the number as a double before narrowing it, so a value too large for a float is
    // refused rather than turned into infinity. A failure gives 0, which may lie outside lo..hi:
    // results count only once ok() has been asked.
    float real(const json& v, const char* what, float lo = -1e7f, float hi = 1e7f) {
        if (!v.is_number()) {
            fail(std::string(what) + " is not a number");
            return 0;
        }
        double d = v.get<double>();
        if (!std::isfinite(d) || d < lo || d > hi) {
            fail(std::string(what) + " is out of range");
            return 0;
        }
        return static_cast<float>(d);
    }
    // Refuses 3.0 as well as 3.5, since JSON keeps whole numbers and fractions as different types.
    // A failure gives lo, the lowest value the caller accepts.
    int integer(const json& v, const char* what, int lo, int hi) {
        if (!v.is_number_integer()) {
            fail(std::string(what) + " is not a whole number");
            return lo;
        }
        long long n = v.get<long long>();
        if (n < lo || n > hi) {
            fail(std::string(what) + " is out of range");
            return lo;
        }
        return static_cast<int>(n);
    }
    // Takes true and false as well as 1 and 0, because the objects store booleans while the enemy
    // and gem rows store numbers.
    bool flag(const json& v, const char* what) {
        if (v.is_boolean()) return v.get<bool>();
        if (v.is_number_integer() && (v.get<int>() == 0 || v.get<int>() == 1)) return v.get<int>() == 1;
        fail(std::string(what) + " is not a yes or no");
        return false;
    }
    // Looks the key up first, then reads its value. The unnamed int is there to tell the overloads
    // apart: without it the parameters would equal those of the version above. Callers pass 0 to
    // choose the lookup.
    float real(const json& j, const char* k, float lo, float hi, int) {
        const json* v = field(j, k);
        return v ? real(*v, k, lo, hi) : 0;
    }
    int integer(const json& j, const char* k, int lo, int hi, int) {
        const json* v = field(j, k);
        return v ? integer(*v, k, lo, hi) : lo;
    }
    bool flag(const json& j, const char* k, int) {
        const json* v = field(j, k);
        return v ? flag(*v, k) : false;
    }
    // An array of rows, each an array of exactly n values.
    const json* rows(const json& j, const char* k, size_t n, size_t maxRows) {
        // Checks the length of each row before handing out the list, so callers may index e[0] to
        // e[n - 1] without asking again; on a const array an index past the end is undefined. One
        // short row refuses the whole list.
        const json* v = field(j, k);
        if (!v) return nullptr;
        if (!v->is_array() || v->size() > maxRows) {
            fail(std::string(k) + " is not a list of the expected size");
            return nullptr;
        }
        for (const json& r : *v)
            if (!r.is_array() || r.size() != n) {
                fail(std::string(k) + " holds a row of the wrong length");
                return nullptr;
            }
        return v;
    }
};

constexpr float kPos = 1e6f;  // world coordinates stay well inside this

const EnemyDataList& enemyList() { return EnemyDataList::main(); }

// Fills d from j, or returns false with a one-line reason. d must be fresh, since the lists are
// appended to, and must be thrown away on false because it is then half filled. The identity of
// the file is settled first with messages of its own; after that a single Reader gathers the first
// failure and it is judged at the end.
bool parse(const json& j, const ItemDataList& catalogue, Data& d, std::string& why) {
    Reader r;
    const json* format = r.field(j, "format");
    const json* version = r.field(j, "version");
    // ok() here means both lookups succeeded, so it has to come first: the tests after it
    // dereference the two pointers.
    if (!r.ok() || !format->is_string() || format->get<std::string>() != RunSnapshot::kFormat ||
        !version->is_number_integer()) {
        why = "the saved run is not a safe point of this game";
        return false;
    }
    // Comes before the values below, because indices made with other tables could be in range and
    // still mean something else.
    const json* content = r.field(j, "content");
    if (version->get<long long>() != RunSnapshot::kVersion || !content || !content->is_string() ||
        content->get<std::string>() != RunSnapshot::ContentFingerprint()) {
        why = "the saved run was made by another version of the game";
        return false;
    }
    const int items = static_cast<int>(catalogue.List.size());
    const int kinds = static_cast<int>(enemyList().List.size());
    const int charas = static_cast<int>(CharaDataList::main().List.size());
    d.stage = r.integer(j, "stage", 0, 1000, 0);
    // The max with 0 keeps the upper bound from falling below the lower one when the table is
    // empty.
    d.chara = r.integer(j, "chara", 0, std::max(charas - 1, 0), 0);
    d.maxGameTime = r.real(j, "maxGameTime", 0, 1e6f, 0);
    d.clock = r.real(j, "clock", 0, 1e6f, 0);
    d.exp = r.real(j, "exp", 0, 1e9f, 0);
    d.health = r.real(j, "health", 0, 1e7f, 0);
    d.addMoney = r.real(j, "addMoney", -1e6f, 1e6f, 0);
    d.level = r.integer(j, "level", 0, 100000, 0);
    d.kill = r.integer(j, "kill", 0, INT_MAX, 0);
    d.coins = r.integer(j, "coins", 0, INT_MAX, 0);
    d.noGemFrames = r.integer(j, "getAllNotingTime", 0, 1000, 0);
    d.allGemFrames = r.integer(j, "getAllTime", 0, 1000, 0);
    d.bossMode = r.flag(j, "isBossMode", 0);
    // Restore does not use the frame number, so a value of another type is let through and leaves
    // 0, though the key itself must be there.
    if (const json* f = r.field(j, "frame"); f && f->is_number_integer()) d.frame = f->get<long long>();
    d.middleBoss = r.flag(j, "middleBoss", 0);
    if (const json* p = r.field(j, "player")) {
        d.px = r.real(*p, "x", -kPos, kPos, 0);
        d.py = r.real(*p, "y", -kPos, kPos, 0);
        d.lastX = r.real(*p, "lastX", -10, 10, 0);
        d.lastY = r.real(*p, "lastY", -10, 10, 0);
        d.healTime = r.real(*p, "healTime", -10, 10, 0);
        d.hitFlash = r.real(*p, "hitFlash", 0, 100, 0);
    }

    if (const json* list = r.field(j, "items")) {
        // Restore pairs entry i with item i of the run, so a list of another length cannot be
        // matched up.
        if (!list->is_array() || static_cast<int>(list->size()) != items) {
            r.fail("items do not match the catalogue");
        } else {
            // Stops at the first failure; d.items is then short, which does no harm as the whole
            // safe point is refused.
            for (int i = 0; i < items && r.ok(); ++i) {
                const json& e = (*list)[i];
                const ItemData& data = catalogue.List[i];
                ItemState s;
                s.open = r.flag(e, "open", 0);
                s.bought = r.flag(e, "bought", 0);
                // A level is an index into the item's damages: with five of them, 0 to 4 pass. An
                // item without damages may have level 0 only.
                s.level = r.integer(e, "level", 0, std::max(static_cast<int>(data.damages.size()) - 1, 0), 0);
                const bool weaponType =
                    data.itemType == ItemData::ItemType::Melee || data.itemType == ItemData::ItemType::Range;
                const bool passive =
                    data.itemType == ItemData::ItemType::Glove || data.itemType == ItemData::ItemType::Shoe;
                // Items outside the weapon and passive types are used up when taken, so one marked
                // as held cannot come from a run.
                if (s.open && !weaponType && !passive) r.fail("a one-shot item is held");
                // Level 0 is the first level of a held item and also the value of one not taken;
                // the open flag alone tells them apart. Restore would silently drop a level stored
                // on a closed item.
                if (!s.open && s.level != 0) r.fail("an item not taken has a level");
                // A weapon item held without its weapon happens only when a
                // test or a benchmark takes the weapons away: kept as it was.
                if (s.open && weaponType && e.is_object() && e.contains("weapon")) {
                    s.hasWeapon = true;
                    if (const json* w = r.field(e, "weapon")) {
                        WeaponState& ws = s.weapon;
                        ws.timer = r.real(*w, "timer", -1e6f, 1e6f, 0);
                        ws.next = r.real(*w, "next", -1e6f, 1e6f, 0);
                        ws.elapsed = r.real(*w, "elapsed", -1e9f, 1e9f, 0);
                        ws.angle = r.real(*w, "angle", -1e6f, 1e6f, 0);
                        ws.volley = r.integer(*w, "volley", 0, 100000, 0);
                        ws.fires = r.integer(*w, "fires", 0, INT_MAX, 0);
                        // Both lists are read the same way, each into its own vector. Leaving the
                        // loop early is enough on an error, as the reader has the reason by then.
                        for (auto [k, out] : {std::pair{"targets", &ws.targets}, std::pair{"currents", &ws.currents}}) {
                            const json* v = r.field(*w, k);
                            if (!v) break;
                            // The numbers are x, y pairs, so an odd count means half a point is
                            // missing. 2000 numbers are 1000 points.
                            if (!v->is_array() || v->size() % 2 != 0 || v->size() > 2000) {
                                r.fail(std::string(k) + " is not a list of points");
                                break;
                            }
                            for (const json& x : *v) out->push_back(r.real(x, k, -kPos, kPos));
                        }
                    }
                }
                d.items.push_back(std::move(s));
            }
        }
    }

    // The 14 columns are read in the order ToJson writes them. Adding one means changing this
    // count, the reads below and the row written there.
    if (const json* list = r.rows(j, "enemies", 14, kMaxEnemies)) {
        for (const json& e : *list) {
            EnemyState s;
            s.kind = r.integer(e[0], "enemy kind", 0, std::max(kinds - 1, 0));
            // ok() is asked first so that the table is not consulted with the fallback kind of a
            // failed read.
            if (r.ok() && enemyList().List[s.kind].empty) r.fail("an enemy of a kind the list lacks");
            s.x = r.real(e[1], "enemy x", -kPos, kPos);
            s.y = r.real(e[2], "enemy y", -kPos, kPos);
            s.rotation = r.real(e[3], "enemy rotation", -1e6f, 1e6f);
            s.health = r.real(e[4], "enemy health", 0, 1e9f);
            // The range above includes 0, so zero health is refused on its own; Take leaves out
            // enemies that are not alive.
            if (r.ok() && s.health <= 0) r.fail("an enemy without health");
            s.timed = r.flag(e[5], "enemy lifetime");
            s.aliveTime = r.real(e[6], "enemy lifetime", -1e6f, 1e6f);
            s.dirX = r.real(e[7], "enemy direction", -1e6f, 1e6f);
            s.dirY = r.real(e[8], "enemy direction", -1e6f, 1e6f);
            s.knockTime = r.real(e[9], "enemy knock-back", -10, 10);
            s.knockX = r.real(e[10], "enemy knock-back", -10, 10);
            s.knockY = r.real(e[11], "enemy knock-back", -10, 10);
            s.elapsed = r.real(e[12], "enemy clock", -1e9f, 1e9f);
            s.exp = r.integer(e[13], "enemy experience", -1000000, 1000000);
            d.enemies.push_back(s);
        }
    }
    // Nine columns for each gem, and no more rows than the pool can hold, since Restore asks the
    // pool for one gem per row.
    if (const json* list = r.rows(j, "gems", 9, PoolManager::kMaxGems)) {
        for (const json& e : *list) {
            GemState s;
            s.x = r.real(e[0], "gem x", -kPos, kPos);
            s.y = r.real(e[1], "gem y", -kPos, kPos);
            s.z = r.real(e[2], "gem z", -kPos, kPos);
            s.follow = r.flag(e[3], "gem follows");
            s.followTime = r.real(e[4], "gem clock", 0, 1e6f);
            s.exp = r.integer(e[5], "gem experience", 1, 1000000000);
            s.bx = r.real(e[6], "gem x", -kPos, kPos);
            s.by = r.real(e[7], "gem y", -kPos, kPos);
            s.bz = r.real(e[8], "gem z", -kPos, kPos);
            d.gems.push_back(s);
        }
    }
    // Values in braces are evaluated left to right, so the columns are read in order and the
    // leftmost bad one is reported.
    if (const json* list = r.rows(j, "chests", 4, 1000)) {
        for (const json& e : *list)
            d.chests.push_back({r.real(e[0], "chest x", -kPos, kPos), r.real(e[1], "chest y", -kPos, kPos),
                                r.real(e[2], "chest z", -kPos, kPos), r.real(e[3], "chest clock", 0, 1e9f)});
    }
    if (const json* s = r.field(j, "spawner")) {
        d.levelTime = r.real(*s, "levelTime", 0, 1e6f, 0);
        d.timer = r.real(*s, "timer", -1e6f, 1e6f, 0);
        d.nextMiddleBoss = r.real(*s, "nextMiddleBoss", -1e6f, 1e9f, 0);
        d.nextEvent = r.real(*s, "nextEvent", -1e6f, 1e9f, 0);
        d.spawnerClock = r.real(*s, "clock", 0, 1e9f, 0);
        d.spawnerLevel = r.integer(*s, "level", 0, 100000, 0);
        // -1 stands for no boss, so the lower bound is one below the first index.
        d.bossKind = r.integer(*s, "bossKind", -1, std::max(kinds - 1, 0), 0);
        d.bossSpawnTime = r.real(*s, "bossSpawnTime", -1, 1e6f, 0);
        if (const json* l = r.field(*s, "latches")) {
            // What each latch means is the spawner's business; they are kept in the order it lists
            // them and handed back the same way.
            if (!l->is_array() || l->size() > 16) r.fail("latches are not a short list");
            else
                for (const json& b : *l) d.latches.push_back(r.flag(b, "latch"));
        }
    }
    if (const json* rnd = r.field(j, "random")) {
        // The length is limited before the text is copied and parsed further down.
        if (!rnd->is_string() || rnd->get<std::string>().size() > 20000) r.fail("random is not a generator state");
        else d.random = rnd->get<std::string>();
    }
    // Waits until everything else has passed, because the index refers to the enemy rows just
    // read. With three enemies -1 to 2 is accepted; with none the upper bound is -1 as well, so
    // only "no boss" fits.
    if (r.ok()) {
        const int index = r.integer(j, "bossIndex", -1, static_cast<int>(d.enemies.size()) - 1, 0);
        if (r.ok() && index >= 0) d.enemies[index].boss = true;
        // The generator's text must load (tried on a copy; the game's own stays).
        std::mt19937_64 probe;
        // Restore loads this text as its very last step, when the scene is already changed, so a
        // bad one has to be found here.
        std::istringstream in(d.random);
        in >> probe;
        if (in.fail()) r.fail("random is not a generator state");
    }
    // Also catches failures noted anywhere above, including those in the nested parts that just
    // went on reading.
    if (!r.ok()) {
        why = "the saved run is damaged (" + r.why + ")";
        return false;
    }
    return true;
}

}  // namespace

// Computes the hash anew on each call from the tables as they are loaded. Take stores it in the
// safe point and parse compares it with the current one.
std::string RunSnapshot::ContentFingerprint() {
    // FNV-1a over what gives the indices in a safe point their meaning.
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const std::string& s) {
        for (unsigned char c : s) {
            h ^= c;
            h *= 1099511628211ull;
        }
        // Marks the end of a string, so that "ab", "c" and "a", "bc" give different hashes. The
        // byte 0xff does not occur in UTF-8 text.
        h ^= 0xff;
        h *= 1099511628211ull;
    };
    // Goes through the list in order, so moving an item changes the result just as renaming it
    // does. Of the damages only their number goes in, since it bounds the level; changing the
    // values leaves old safe points usable.
    for (const ItemData& d : ItemDataList::main().List)
        mix(std::to_string(d.itemId) + ":" + std::to_string(static_cast<int>(d.itemType)) + ":" +
            std::to_string(d.damages.size()) + ":" + d.itemNameEn);
    mix("enemies " + std::to_string(EnemyDataList::main().List.size()));
    // Covers an enemy's move type and its boss and empty marks. Its other numbers can be tuned
    // without turning saved runs away.
    for (const EnemyData& e : EnemyDataList::main().List)
        mix(std::to_string(static_cast<int>(e.moveType)) + (e.isBoss ? "b" : "") + (e.empty ? "e" : ""));
    mix("characters " + std::to_string(CharaDataList::main().List.size()));
    char buf[24];
    // Sixteen digits padded with zeros, so the texts compare directly; with the closing zero they
    // take 17 of the 24 bytes.
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

// A plain test of the manager's flags; Take does not repeat it, so the caller asks first. Health
// of exactly 0 still passes.
bool RunSnapshot::IsQuiet(const GameManager& gm) {
    return gm.isLive && !gm.isWait && !gm.isBossDestroy && !gm.isEndGame && !gm.isTitleMode && !gm.isHome &&
           gm.health >= 0;
}

float RunSnapshot::Clock(const SafePoint& p) { return p.clock; }

// Copies the run as it stands, without changing the game. The coins come from the caller rather
// than from the manager.
std::shared_ptr<const RunSnapshot::SafePoint> RunSnapshot::Take(const GameManager& gm, int runCoins) {
    auto p = std::make_shared<SafePoint>();
    SafePoint& d = *p;
    d.stage = GameManager::StageId;
    d.chara = GameManager::playerId;
    d.maxGameTime = gm.maxGameTime;
    d.clock = gm.gameTime;
    d.exp = gm.exp;
    // parse refuses negative health, so it is raised to 0 here and the safe point stays readable.
    d.health = std::max(gm.health, 0.0f);
    d.addMoney = gm.m_addMoney;
    d.level = gm.level;
    d.kill = gm.kill;
    d.coins = runCoins;
    d.noGemFrames = gm.getAllNotingTime;
    d.allGemFrames = gm.getAllTime;
    d.bossMode = gm.isBossMode;
    d.middleBoss = gm.m_isAliveMiddleBoss;
    d.frame = engine::Time::frameCount();
    if (const Player* pl = gm.player) {
        engine::Vec3 at = pl->transform().position();
        d.px = at.x;
        d.py = at.y;
        d.lastX = pl->m_lastVec.x;
        d.lastY = pl->m_lastVec.y;
        d.healTime = pl->m_elasedHealTime;
        d.hitFlash = pl->m_damageEffectRemain;
    }

    d.items.reserve(gm.levelUpItems.size());
    for (const LevelUpItemData& e : gm.levelUpItems) {
        ItemState it;
        it.open = e.isOpen;
        it.bought = e.isBuyItem;
        it.level = e.level;
        // An open item may have no weapon, as with gloves and shoes; hasWeapon then stays false
        // and ToJson writes no weapon part.
        if (const Weapon* w = e.weapon.get()) {
            it.hasWeapon = true;
            it.weapon = {
                w->timer, w->nextBulletTimer, w->m_elapsedTime, w->currentAngle, w->bulletCount, w->m_fireCount, {},
                {}};
            // Flattens the points: (1, 2) and (3, 4) become 1, 2, 3, 4. Restore takes them apart
            // again in twos.
            for (const engine::Vec2& v : w->targetPosList)
                it.weapon.targets.insert(it.weapon.targets.end(), {v.x, v.y});
            for (const engine::Vec2& v : w->currentPosList)
                it.weapon.currents.insert(it.weapon.currents.end(), {v.x, v.y});
        }
        d.items.push_back(std::move(it));
    }

    const EnemyDataList& list = enemyList();
    if (gm.pool) {
        d.enemies.reserve(gm.pool->enemyLoop.size());
        for (const Enemy* e : gm.pool->enemyLoop) {
            // The loop list can hold enemies that are switched off, dead or without data. Those
            // are left out, so the rows hold living enemies only.
            if (!e || !e->object()->activeSelf() || !e->isLive || !e->IsAlive() || !e->m_enemyData) continue;
            // The kind is not stored in the enemy but worked out from where its data sits in the
            // list: the fourth entry gives 3. The distance must be taken from the list the enemy
            // itself uses, as pointers into different arrays cannot be subtracted.
            const long kind = e->m_enemyData - (e->list ? e->list->List.data() : list.List.data());
            if (kind < 0 || kind >= static_cast<long>(list.List.size())) continue;
            engine::Vec3 at = e->transform().position();
            d.enemies.push_back({static_cast<int>(kind), at.x, at.y, e->transform().rotation(), e->health,
                                 e->isAliveTime, e->aliveTime, e->DirVec.x, e->DirVec.y, e->m_knockBackTime,
                                 e->m_knockbackVec.x, e->m_knockbackVec.y, e->m_elasedTime, e->exp, e == gm.m_boss});
        }
        d.gems.reserve(static_cast<size_t>(gm.pool->expCount));
        // Follows the pool's linked list from its head, so the gems are saved newest first;
        // Restore counts on that order.
        for (const ExpNode* n = gm.pool->Active; n; n = n->Next)
            d.gems.push_back({n->p.x, n->p.y, n->p.z, n->m_isFolloing, n->m_followElapsedTime, n->exp, n->boundPos.x,
                              n->boundPos.y, n->boundPos.z});
        // Index 9 needs at least ten pools; with fewer there are no chests to save.
        if (static_cast<int>(gm.pool->pools.size()) > kChestBoxKind)
            for (const engine::SceneObject* o : gm.pool->pools[kChestBoxKind]) {
                // Boxes in the pool that are switched off are spares, not chests lying on the
                // field.
                if (!o->activeSelf()) continue;
                engine::Vec3 at = o->transform().position();
                const auto* box = o->getComponent<ChestBoxScript>();
                d.chests.push_back({at.x, at.y, at.z, box ? box->m_elapsedTime : 0.0f});
            }
    }

    if (const SpawnerBase* sp = gm.m_spwaner) {
        d.levelTime = sp->levelTime;
        d.timer = sp->timer;
        d.nextMiddleBoss = sp->m_nextMiddleBossTime;
        d.nextEvent = sp->m_nextEventTime;
        d.spawnerClock = sp->m_elapsedTime;
        d.spawnerLevel = sp->level;
        d.bossKind = sp->BossKind();
        d.bossSpawnTime = sp->BossSpawnGameTime();
        d.latches = sp->Latches();
    } else {
        // Without a spawner these two times get values other than the zeros SafePoint starts with;
        // the rest of the spawner part keeps its defaults.
        d.nextMiddleBoss = 30;
        d.nextEvent = 20;
    }
    // Taken together with the pieces, so the saved generator belongs to the same moment as the
    // enemies and clocks.
    d.random = engine::Random::saveState();
    d.content = ContentFingerprint();
    return p;
}

// Works from the safe point alone and asks neither the scene nor the tables; that is why the
// fingerprint was stored by Take instead of being computed here. The keys are those parse looks
// up, and a missing one makes it refuse the file.
json RunSnapshot::ToJson(const SafePoint& d) {
    json j;
    j["format"] = kFormat;
    j["version"] = kVersion;
    j["content"] = d.content;
    j["stage"] = d.stage;
    j["chara"] = d.chara;
    j["maxGameTime"] = d.maxGameTime;
    j["clock"] = d.clock;
    j["exp"] = d.exp;
    j["health"] = d.health;
    j["addMoney"] = d.addMoney;
    j["level"] = d.level;
    j["kill"] = d.kill;
    j["coins"] = d.coins;
    j["getAllNotingTime"] = d.noGemFrames;
    j["getAllTime"] = d.allGemFrames;
    j["isBossMode"] = d.bossMode;
    j["middleBoss"] = d.middleBoss;
    j["frame"] = d.frame;
    j["player"] = {{"x", d.px},
                   {"y", d.py},
                   {"lastX", d.lastX},
                   {"lastY", d.lastY},
                   {"healTime", d.healTime},
                   {"hitFlash", d.hitFlash}};
    json items = json::array();
    for (const ItemState& it : d.items) {
        json e = {{"open", it.open}, {"bought", it.bought}, {"level", it.level}};
        // The key is left out altogether when there is no weapon; parse goes by its presence, not
        // by a null.
        if (it.hasWeapon) {
            const WeaponState& w = it.weapon;
            e["weapon"] = {{"timer", w.timer},   {"next", w.next},   {"elapsed", w.elapsed}, {"angle", w.angle},
                           {"volley", w.volley}, {"fires", w.fires}, {"targets", w.targets}, {"currents", w.currents}};
        }
        items.push_back(std::move(e));
    }
    j["items"] = std::move(items);
    json enemies = json::array();
    int bossIndex = -1;
    for (const EnemyState& e : d.enemies) {
        // Read before the row is added, the size is the index this enemy is about to get: the
        // third one finds 2.
        if (e.boss) bossIndex = static_cast<int>(enemies.size());
        enemies.push_back({e.kind, e.x, e.y, e.rotation, e.health, e.timed ? 1 : 0, e.aliveTime, e.dirX, e.dirY,
                           e.knockTime, e.knockX, e.knockY, e.elapsed, e.exp});
    }
    j["enemies"] = std::move(enemies);
    j["bossIndex"] = bossIndex;
    json gems = json::array();
    for (const GemState& g : d.gems)
        gems.push_back({g.x, g.y, g.z, g.follow ? 1 : 0, g.followTime, g.exp, g.bx, g.by, g.bz});
    j["gems"] = std::move(gems);
    json chests = json::array();
    for (const ChestState& c : d.chests) chests.push_back({c.x, c.y, c.z, c.elapsed});
    j["chests"] = std::move(chests);
    j["spawner"] = {{"levelTime", d.levelTime},
                    {"timer", d.timer},
                    {"nextMiddleBoss", d.nextMiddleBoss},
                    {"nextEvent", d.nextEvent},
                    {"clock", d.spawnerClock},
                    {"level", d.spawnerLevel},
                    {"bossKind", d.bossKind},
                    {"bossSpawnTime", d.bossSpawnTime},
                    {"latches", d.latches}};
    j["random"] = d.random;
    return j;
}

// Runs the same parse as Restore into a SafePoint that is thrown away, so nothing in the game
// changes. Both out pointers may be null, and summary is left untouched on failure.
bool RunSnapshot::Check(const json& snapshot, int stage, int chara, Summary* summary, std::string* why) {
    Data d;
    std::string reason;
    if (!parse(snapshot, ItemDataList::main(), d, reason)) {
        if (why) *why = reason;
        return false;
    }
    // The values can be sound and still belong to another run, so they are compared with what the
    // caller expects.
    if (d.stage != stage || d.chara != chara) {
        if (why) *why = "the saved run is damaged (its safe point is of another stage or character)";
        return false;
    }
    if (summary) *summary = {d.clock, d.maxGameTime, d.coins, d.level, d.kill, static_cast<int>(d.enemies.size())};
    return true;
}

// Everything that can refuse the safe point comes before the first write to gm. After that the
// order matters: character, items, the run's numbers, the player and camera, the pool's pieces,
// the spawner, and the random generator at the end.
bool RunSnapshot::Restore(GameManager& gm, const json& snapshot, std::string* why) {
    Data d;
    std::string reason;
    const ItemDataList& catalogue = gm.itemDataList ? *gm.itemDataList : ItemDataList::main();
    if (catalogue.List.size() != gm.levelUpItems.size()) reason = "the run's item table is not the catalogue";
    // A reason found by the size test skips parse, which would put its own message in its place.
    if (!reason.empty() || !parse(snapshot, catalogue, d, reason)) {
        if (why) *why = reason;
        return false;
    }
    gm.maxGameTime = d.maxGameTime;
    gm.ChangePlayer(d.chara);

    // Items as the run took them: each level taken again, the way play does
    // (weapons made, levelled and rated by the gloves held).
    for (size_t i = 0; i < d.items.size(); ++i) {
        const ItemState& s = d.items[i];
        LevelUpItemData& e = gm.levelUpItems[i];
        // Allows at most level + 1 clicks: for level 2 one to take the item and two to raise it.
        // The second condition stops sooner when the item is already open at that level, so an
        // item the run starts with is not raised too far.
        if (s.open)
            for (int n = 0; n <= s.level && !(e.isOpen && e.level >= s.level); ++n) e.OnClick();
        // Set after the clicks, so the saved mark stands whatever they did to it.
        e.isBuyItem = s.bought;
        if (!s.hasWeapon) e.weapon.reset();
        // The weapon comes from the clicks above, so its timers can be put back only now.
        if (Weapon* w = e.weapon.get()) {
            w->timer = s.weapon.timer;
            w->nextBulletTimer = s.weapon.next;
            w->m_elapsedTime = s.weapon.elapsed;
            w->currentAngle = s.weapon.angle;
            w->bulletCount = s.weapon.volley;
            w->m_fireCount = s.weapon.fires;
            for (auto [from, to] :
                 {std::pair{&s.weapon.targets, &w->targetPosList}, std::pair{&s.weapon.currents, &w->currentPosList}}) {
                // Writes only into points the weapon already has and leaves its lists at their
                // size; saved points beyond that are ignored. Point k = 1 comes from numbers 2 and
                // 3.
                const size_t n = std::min(from->size() / 2, to->size());
                for (size_t k = 0; k < n; ++k) (*to)[k] = {(*from)[2 * k], (*from)[2 * k + 1]};
            }
        }
    }
    gm.OnGetItem();

    // Follows the replay of the items, so whatever the clicks did to the clock, level, experience
    // or health is replaced by the saved numbers.
    gm.gameTime = d.clock;
    gm.level = d.level;
    gm.exp = d.exp;
    gm.kill = d.kill;
    // Capped by the maximum as it stands now, with the character and the items back in place.
    gm.health = std::min(d.health, static_cast<float>(gm.status.health));
    gm.m_addMoney = d.addMoney;
    gm.getAllNotingTime = d.noGemFrames;
    gm.getAllTime = d.allGemFrames;
    gm.isBossMode = d.bossMode;

    if (Player* p = gm.player) {
        // The depth is not part of the safe point, so the scene's own is kept. The rigid body gets
        // the same place, so that it and the transform agree.
        p->transform().setPosition({d.px, d.py, p->transform().position().z});
        if (p->rigid) p->rigid->setPosition({d.px, d.py});
        p->m_lastVec = {d.lastX, d.lastY};
        p->m_elasedHealTime = d.healTime;
        p->m_damageEffectRemain = d.hitFlash;
    }
    // Comes after the player was moved, so the camera settles on the restored place and not on the
    // start of the stage.
    if (gm.m_camera)
        if (auto* follow = gm.m_camera->object()->getComponent<engine::FollowCamera>()) follow->snap();

    SpawnerBase* spawner = gm.m_spwaner;
    if (gm.pool) {
        // A static flag, so it affects every enemy made while it is set. Leaving the loop early
        // still reaches the line that clears it; a return in between would leave it on.
        Enemy::s_holdRoutines = true;
        for (const EnemyState& s : d.enemies) {
            Enemy* e = gm.pool->GetEnemy();
            // When the pool has no enemy left the remaining rows are dropped and the run goes on
            // with fewer.
            if (!e) break;
            e->Place({s.x, s.y, 0});
            // Sets the enemy up as a new one of its kind, so it has to come before the saved
            // values, which then replace the fresh ones.
            e->Init(s.kind);
            e->transform().setRotation(s.rotation);
            e->health = s.health;
            e->isAliveTime = s.timed;
            e->aliveTime = s.aliveTime;
            e->DirVec = {s.dirX, s.dirY};
            e->m_knockBackTime = s.knockTime;
            e->m_knockbackVec = {s.knockX, s.knockY};
            e->m_elasedTime = s.elapsed;
            e->exp = s.exp;
            // With a spawner the boss goes through it, together with the time it appeared; without
            // one the manager's pointer is set directly.
            if (s.boss && spawner) spawner->RestoreBoss(e, s.kind, d.bossSpawnTime);
            else if (s.boss) gm.m_boss = e;
        }
        Enemy::s_holdRoutines = false;
        // Newest first in the pool's list: put back oldest first.
        for (auto it = d.gems.rbegin(); it != d.gems.rend(); ++it) {
            gm.pool->CreateExp({it->x, it->y, it->z}, it->exp);
            // The head of the list is taken as the gem just made. Saved as C, B, A, the gems are
            // made as A, B, C, and the list again reads C, B, A.
            if (ExpNode* n = gm.pool->Active) {
                n->exp = it->exp;
                n->m_isFolloing = it->follow;
                n->m_followElapsedTime = it->followTime;
                n->boundPos = {it->bx, it->by, it->bz};
            }
        }
        for (const ChestState& c : d.chests)
            if (engine::SceneObject* box = gm.pool->Get(kChestBoxKind)) {
                // Placed before it is switched on, so it does not show up at its old place. Its
                // clock is set after that, so that switching it on cannot undo the saved value.
                box->transform().setPosition({c.x, c.y, c.z});
                box->setActive(true);
                if (auto* script = box->getComponent<ChestBoxScript>()) script->m_elapsedTime = c.elapsed;
            }
    }
    // Set after the enemies are back, so that making them cannot leave another value behind.
    gm.m_isAliveMiddleBoss = d.middleBoss;
    if (spawner) {
        spawner->levelTime = d.levelTime;
        spawner->timer = d.timer;
        spawner->m_nextMiddleBossTime = d.nextMiddleBoss;
        spawner->m_nextEventTime = d.nextEvent;
        spawner->m_elapsedTime = d.spawnerClock;
        spawner->level = d.spawnerLevel;
        spawner->SetLatches(d.latches);
        // The spawner knew of a boss but no enemy was put back as one, for instance because it was
        // no longer alive. The spawner then gets the kind and time without an enemy.
        if (d.bossKind >= 0 && !gm.m_boss) spawner->RestoreBoss(nullptr, d.bossKind, d.bossSpawnTime);
    }
    // Last: putting the pieces back drew numbers of its own.
    engine::Random::loadState(d.random);
    return true;
}

}  // namespace Quillbrook::Mirelight
