#include "Data/MultipleSpriteData.h"

namespace Quillbrook::Mirelight {

int MultipleSpriteData::GetCount() const { return static_cast<int>(sprites.size()); }

engine::Sprite MultipleSpriteData::GetSprite(int index) const {
    // An index outside the set is no sprite rather than a read past the array.
    if (index < 0 || index >= GetCount()) return {};
    return sprites[static_cast<size_t>(index)];
}

const std::vector<engine::Sprite>* MultipleSpriteData::GetSprites() const { return &sprites; }

}  // namespace Quillbrook::Mirelight
