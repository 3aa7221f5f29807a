#pragma once
#include <string>
#include <vector>

namespace Quillbrook::Mirelight {

// Writes the declaration text of a class with one field line per property,
// for the developers' own tooling (the game never calls it). Names go in as
// given: nothing is checked or escaped.
class ClassCreator {
public:
    struct PropertyData {
        std::string name;
        std::string typeName;
        std::string accessType;
    };

    static std::string Create(const std::string& className, const std::vector<PropertyData>& PropertyList);
};

}  // namespace Quillbrook::Mirelight
