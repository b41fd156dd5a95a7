// Links the engine's animation players into the template registry.
#pragma once

namespace engine {

// Call once at start-up (the display kit's registration does) so templates can name
// "Animator" and "SpriteAnimation".
void RegisterAnimComponents();

}  // namespace engine
