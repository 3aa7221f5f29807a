/*
 * Keeps its object alive across scene loads and runs InputEx::Update on its own update.
 */
#include "Core/InputManager.h"

#include "Input/InputEx.h"
#include "engine/core/SceneManager.h"

namespace Quillbrook::Mirelight {

void InputManager::start() { engine::SceneManager::dontDestroyOnLoad(object()); }
void InputManager::update() { InputEx::Update(); }

}  // namespace Quillbrook::Mirelight
