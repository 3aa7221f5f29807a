#include "UI/UIListData.h"

void UIListData::update() {}
