/*
 * Answers for a set without sprites; derived sets override these methods with their own.
 */
#include "Data/SpriteData.h"

namespace Quillbrook::Mirelight {

int SpriteData::GetCount() const { return 0; }
engine::Sprite SpriteData::GetSprite(int) const { return {}; }
const std::vector<engine::Sprite>* SpriteData::GetSprites() const { return nullptr; }

}  // namespace Quillbrook::Mirelight
