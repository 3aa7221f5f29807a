#pragma once
#include <vector>

#include <nlohmann/json.hpp>

namespace Quillbrook::Mirelight {

// What each weapon did in one run, by its item number: the health it took
// from enemies (what a hit removed, not what it could have) and the enemies
// its hits finished. The result panel shows it; the run report carries it.
class WeaponTally {
public:
    struct Entry {
        double damage = 0;
        int kills = 0;
        int hits = 0;
    };

    // A hit by the weapon of item itemId (below 0: no weapon, not counted).
    void Add(int itemId, float dealt, bool killed);
    // The figures of one weapon; zeros for one that never hit.
    Entry Of(int itemId) const;
    void Clear() { m_entries.clear(); }
    nlohmann::json Report() const;

private:
    std::vector<Entry> m_entries;  // by item number
};

}  // namespace Quillbrook::Mirelight
