#pragma once
#include "engine/core/Behaviour.h"

namespace Quillbrook::Mirelight {

// A marker a scene may carry on a text; it has no operations (texts are
// chosen by the language where they are set).
class LocalizeScript : public engine::Behaviour {};

}  // namespace Quillbrook::Mirelight
