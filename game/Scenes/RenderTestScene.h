/*
 * Declares one function without parameters or result, and includes nothing.
 */
#pragma once

namespace Quillbrook::Mirelight {

void registerRenderTestScenes();

}  // namespace Quillbrook::Mirelight
