/*
 * Joins a header, one tab-indented line per entry in list order and a closing brace into one
 * string.
 */
#include "Creator/EnumCreator.h"

namespace Quillbrook::Mirelight {

std::string EnumCreator::Create(const std::string& name, const std::vector<std::string>& list) {
    std::string text = "public enum " + name + "\n";
    text += "{\n";
    for (const std::string& entry : list) text += "\t" + entry + ",\n";
    text += "}\n";
    return text;
}

}  // namespace Quillbrook::Mirelight
