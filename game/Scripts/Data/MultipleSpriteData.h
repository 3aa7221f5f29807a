#pragma once
#include <vector>

#include "Data/SpriteData.h"

namespace Quillbrook::Mirelight {

// A sprite set that is a plain array of sprites (an enemy kind's whole art
// family, a chest's frames).
class MultipleSpriteData : public SpriteData {
public:
    std::vector<engine::Sprite> sprites;

    int GetCount() const override;
    engine::Sprite GetSprite(int index) const override;
    const std::vector<engine::Sprite>* GetSprites() const override;
};

}  // namespace Quillbrook::Mirelight
