/*
 * Turns text input into the entries and properties that the code text generators take.
 * ReadNameList trims and filters whole lines, and ParseProperty splits one such line from both
 * ends: the name from the back, the access word from the front.
 */
#include "Creator/NameList.h"

#include <sstream>

namespace Quillbrook::Mirelight {
namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && isSpace(s[a])) ++a;
    while (b > a && isSpace(s[b - 1])) --b;
    return s.substr(a, b - a);
}

bool isAccess(const std::string& w) { return w == "public" || w == "private" || w == "protected" || w == "internal"; }
}  // namespace

std::vector<NameLine> ReadNameList(std::istream& in) {
    std::vector<NameLine> out;
    std::string line;
    // The counter also moves on skipped lines, so a message gives the line's real place in the
    // input.
    for (int n = 1; std::getline(in, line); ++n) {
        std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        out.push_back({n, std::move(t)});
    }
    return out;
}

bool ParseProperty(const std::string& line, ClassCreator::PropertyData& out, std::string* error) {
    const std::string t = trim(line);
    size_t nameAt = t.size();
    while (nameAt > 0 && !isSpace(t[nameAt - 1])) --nameAt;
    std::string rest = trim(t.substr(0, nameAt));
    // A single word leaves nothing for the type; out is untouched on this path.
    if (nameAt == 0 || rest.empty()) {
        if (error) *error = "expected \"[access] type name\"";
        return false;
    }
    out.name = t.substr(nameAt);
    out.accessType = "public";
    size_t firstEnd = 0;
    while (firstEnd < rest.size() && !isSpace(rest[firstEnd])) ++firstEnd;
    // An access word counts only when more text follows it: "private int x" gives private and int,
    // while "public x" gives a type named public.
    if (firstEnd < rest.size() && isAccess(rest.substr(0, firstEnd))) {
        out.accessType = rest.substr(0, firstEnd);
        rest = trim(rest.substr(firstEnd));
    }
    out.typeName = rest;
    return true;
}

}  // namespace Quillbrook::Mirelight
