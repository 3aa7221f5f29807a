#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace Quillbrook::Mirelight {

// One picture element of a still: a sprite (or a sequence played as an
// animation) in world units, with small motions, or a swarm of copies of one
// sprite drifting inside an area (sparkles, petals, bubbles, rain).
struct StillActor {
    enum class Kind { Sprite, Particles };
    Kind kind = Kind::Sprite;
    bool ground = false;  // a ground tile: it repeats all round, so no screen shape sees past it
    std::string sprite;   // a frame; with `fps` > 0 a sequence, or the frames NAME0, NAME1, ...
    float fps = 0;
    engine::Vec2 at{};
    engine::Vec2 scale{1, 1};
    bool flipX = false;
    float rot = 0;  // degrees, counter-clockwise
    int order = 0;  // sorting order: higher draws on top
    engine::Color color = engine::Color::white();
    // Motions, from the moment the still shows (seconds).
    float bob = 0, bobPeriod = 2;         // up and down
    float hop = 0, hopPeriod = 0.6f;      // bouncing jumps
    float sway = 0, swayPeriod = 2;       // rocking, degrees
    float spin = 0;                       // degrees a second
    float pulse = 0, pulsePeriod = 1;     // breathing scale
    float blink = 0;                      // period of a slow fade out and in
    float shake = 0;                      // trembling, world units
    float orbit = 0, orbitPeriod = 1.2f;  // circling (flattened, like stars round a dizzy head)
    float phase = 0;                      // offset of every cycle, seconds
    engine::Vec2 drift{};                 // units a second
    float delay = 0;                      // appears (fading in) after this long
    float loop = 0;                       // every motion starts over after this long (drifting actors come back)
    // Particles.
    int count = 0;
    engine::Vec2 areaMin{-10, -6}, areaMax{10, 6};
    engine::Vec2 jitter{};         // random extra drift, +/- per axis
    engine::Vec2 sizeRange{1, 1};  // random scale range
    bool twinkle = false;
    int seed = 1;
    int line = 0;  // where it is written
};

// One picture of an event scene with its caption in both languages.
struct StillData {
    engine::Color sky{0.05f, 0.05f, 0.08f, 1};
    engine::Color tint = engine::Color::clear();  // a veil over the picture (evening, night)
    std::vector<StillActor> actors;
    std::string captionJp, captionEn;
    int line = 0;
};

struct EventStory {
    std::string id;  // the scene's name, also the event id
    std::string file;
    int line = 0;
    std::vector<StillData> stills;
};

// The event scenes' stills, written as text (assets/events/*.story): one
// statement a line, "#" starts a comment.
//   scene ID                 starts an event scene
//   still                    starts a still of it
//   sky #rrggbb              the colour behind everything
//   tint #rrggbbaa           a veil over the picture
//   ground NAME [key=value]  the stage's ground, behind every actor
//   sprite NAME [key=value]  a frame; with fps=N a sequence or NAME0, NAME1, ...
//   particles NAME count=N [key=value]
//   jp TEXT / en TEXT        a caption line (repeat for more lines)
// Keys: at=x,y scale=s|sx,sy flip rot= order= color=#rrggbb[aa] bob=amp[,period]
// hop=height[,period] sway=deg[,period] spin= pulse=amp[,period] blink=period
// shake= orbit=r[,period] phase= drift=vx,vy delay= loop= fps= area=x0,y0,x1,y1 jitter=x,y
// size=min,max twinkle seed=. In a swarm, bob sways each copy sideways.
class EventStoryData {
public:
    std::vector<EventStory> stories;

    // Parses one file's text. Every problem is "file:line: what" in *errors.
    void parse(const std::string& file, const std::string& text, std::vector<std::string>* errors);
    // Every sprite an actor names must exist (after the art is baked).
    void checkSprites(std::vector<std::string>* errors) const;
    const EventStory* find(const std::string& id) const;
    // The frames an animated actor plays: the sequence of that name, else
    // the numbered frames NAME0, NAME1, ... (an enemy's walk, for one).
    static std::vector<engine::Sprite> Frames(const std::string& name);

    // The game's stories: every *.story under <root>/events, in path order.
    static bool loadMain(const std::string& assetsRoot, std::string* error);
    static const EventStoryData& main();
};

}  // namespace Quillbrook::Mirelight
