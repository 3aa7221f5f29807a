/*
 * Passes the stored button pointers through a clone map, so a copied list can follow its copied
 * buttons.
 */
#include "UI/UIListData.h"

#include "UI/ButtonEx.h"
#include "engine/core/CloneMap.h"

void UIListData::update() {}
void UIListData::remapReferences(const engine::CloneMap& map) { map.remap(buttons); }
