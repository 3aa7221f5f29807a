#pragma once
#include <istream>
#include <string>
#include <vector>

#include "Creator/ClassCreator.h"

namespace Quillbrook::Mirelight {

// Reading the lists the code text generators take, for the command-line
// tool (tools/code_text.cpp): one entry a line; blank lines and lines that
// start with '#' are skipped; spaces around an entry and a Windows line end
// are dropped.
struct NameLine {
    int number = 0;  // from 1, for messages
    std::string text;
};
std::vector<NameLine> ReadNameList(std::istream& in);

// A property line "[access] type name": the last word is the name, a first
// word of public, private, protected or internal is the access (public when
// there is none), everything between is the type, spaces included
// ("Dictionary<string, int> table"). False with the reason for a line
// without both a type and a name.
bool ParseProperty(const std::string& line, ClassCreator::PropertyData& out, std::string* error);

}  // namespace Quillbrook::Mirelight
