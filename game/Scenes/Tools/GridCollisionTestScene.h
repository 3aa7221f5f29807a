#pragma once

namespace Quillbrook::Mirelight {

// "TestPhysics": 1,200 circles packing toward the camera, kept apart by the
// grid scheme of TestPhysics instead of the physics engine.
void registerGridCollisionTestScene();

}  // namespace Quillbrook::Mirelight
