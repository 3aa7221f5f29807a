/*
 * Declares one free function and pulls in no other headers.
 */
#pragma once

namespace Quillbrook::Mirelight {

void registerPhysicsTestScenes();

}  // namespace Quillbrook::Mirelight
