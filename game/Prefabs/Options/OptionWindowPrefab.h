#pragma once

namespace Quillbrook::Mirelight {

// The options window template "OptionWindow", one builder for every scene
// that offers it (the run, the title, the hub): a scene sets
// GameManager::m_optionTemplate = engine::Prefab::named("OptionWindow").
// The window brings its own canvas, drawn over the scene's.
void registerOptionWindowPrefab();

}  // namespace Quillbrook::Mirelight
