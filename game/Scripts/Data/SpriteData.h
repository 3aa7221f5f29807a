#pragma once
#include <vector>

#include "engine/render/Sprite.h"

namespace Quillbrook::Mirelight {

// A set of sprites kept as one authoring asset. The base set is empty; kinds
// of sets derive from it.
class SpriteData {
public:
    virtual ~SpriteData() = default;
    virtual int GetCount() const;
    // The sprite at index; no sprite for the base and for an index outside the set.
    virtual engine::Sprite GetSprite(int index) const;
    // Every sprite of the set; none (null) for the base.
    virtual const std::vector<engine::Sprite>* GetSprites() const;
};

}  // namespace Quillbrook::Mirelight
