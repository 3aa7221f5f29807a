#pragma once

namespace Quillbrook::Mirelight {

// "TestRigidCrowd": a crowd pressing on a walker through the physics engine,
// with bullets crossing it.
void registerPhysicsTestScenes();

}  // namespace Quillbrook::Mirelight
