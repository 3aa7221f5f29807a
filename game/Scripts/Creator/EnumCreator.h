#pragma once
#include <string>
#include <vector>

namespace Quillbrook::Mirelight {

// Writes the declaration text of an enumeration, every entry ending with a
// comma (the last one too), for the developers' own tooling. Names go in as
// given: nothing is checked or escaped.
class EnumCreator {
public:
    static std::string Create(const std::string& name, const std::vector<std::string>& list);
};

}  // namespace Quillbrook::Mirelight
