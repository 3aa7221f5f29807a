/*
 * Joins a header, one tab-indented line per property in list order and a closing brace into one
 * string; an empty list gives an empty body.
 */
#include "Creator/ClassCreator.h"

namespace Quillbrook::Mirelight {

std::string ClassCreator::Create(const std::string& className, const std::vector<PropertyData>& PropertyList) {
    std::string text = "public partial class " + className + "\n";
    text += "{\n";
    for (const PropertyData& p : PropertyList) text += "\t" + p.accessType + " " + p.typeName + " " + p.name + ";\n";
    text += "}\n";
    return text;
}

}  // namespace Quillbrook::Mirelight
