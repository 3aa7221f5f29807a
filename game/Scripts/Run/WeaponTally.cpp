/*
 * Adds up damage, kills and hits per item number in a table that grows on demand; Of and Report
 * read it without growing it.
 */
#include "Run/WeaponTally.h"

#include <string>

namespace Quillbrook::Mirelight {

void WeaponTally::Add(int itemId, float dealt, bool killed) {
    // Item numbers are small; a wild one is no reason to grow the table.
    if (itemId < 0 || itemId > 4096) return;
    // New entries start at zero; since 4096 is still accepted, the table never exceeds 4097
    // entries.
    if (static_cast<int>(m_entries.size()) <= itemId) m_entries.resize(itemId + 1);
    Entry& e = m_entries[itemId];
    if (dealt > 0) e.damage += dealt;
    // Counted even when no damage was dealt, so Report lists that weapon too.
    e.hits += 1;
    if (killed) e.kills += 1;
}

WeaponTally::Entry WeaponTally::Of(int itemId) const {
    return itemId >= 0 && itemId < static_cast<int>(m_entries.size()) ? m_entries[itemId] : Entry{};
}

nlohmann::json WeaponTally::Report() const {
    nlohmann::json j = nlohmann::json::object();
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].hits > 0)
            j[std::to_string(i)] = {{"damage", m_entries[i].damage},
                                    {"kills", m_entries[i].kills},
                                    {"hits", m_entries[i].hits}};
    return j;
}

}  // namespace Quillbrook::Mirelight
