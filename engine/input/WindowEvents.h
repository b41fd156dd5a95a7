// The window's event pump: turns SDL events into engine input.
#pragma once

namespace engine {

class Engine;

// Drains SDL's event queue into the engine: mouse as the primary touch (screen px, y up),
// keys, focus loss (everything released), window close (Quit). True when the window changed
// size or was shown or uncovered (its picture must be drawn again). `screen_height` converts
// SDL's y-down coordinates.
bool PumpWindowEvents(Engine& engine, int screen_height);

}  // namespace engine
