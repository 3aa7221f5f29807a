#pragma once

namespace Quillbrook::Mirelight {

struct EventStory;

// Registers a scene for every event story that was loaded (its name is the
// event id) and the gallery "EventViewerUI". Run after the stories load.
void registerEventScenes();
// Builds one event scene from its story into the scene being built.
void buildEventScene(const EventStory& story);
void buildEventViewerScene();

}  // namespace Quillbrook::Mirelight
