// The client's side of a driver that clicks through the game in a real window (the window test
// of ./scripts/test, screenshot walks): the driver writes object paths to a file, one a line
// (renamed into place whole), and the client answers in "<file>.out" where a tap on each would
// land, so the driver clicks at the templates' own button positions, not at fixed points.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace app {

// The answer to a request: per line "x y path" (window pixels from the upper left, the screen
// being `screen_height` pixels high), "covered path: by other" when a tap there would reach
// another object, or "none path: why". A line "*" answers every object that takes taps now,
// sorted by path, each as its path would be (a covered one as covered: a pop-up's dimmer
// shows over what it dims); a line "text <path>" answers "text <path>: <shown text>" for a
// label shown there (line breaks as spaces), else "none <path>: why"; a line "buttons"
// answers every shown button (ShownButtonLines), "lists" every shown scroll list
// (ScrollListLines), "scene" the scene shown ("scene <name>"), "label <text>" the
// shown button whose tree shows that text (LabelledButtonLine), "over <path>" what is drawn
// over that object's picture (DrawnOverLine), "stack <path>" every draw over it, each
// camera's apart (DrawnStackLine), "drawn <prefix>" the drawing objects under it
// (DrawnObjectLines); a line starting with "#" (a driver's tag) is echoed.
std::string AnswerTapPoints(std::string_view request, int screen_height);

// Looks for `file` every few frames; when it is there, answers it in "<file>.out" (written
// atomically) and deletes the request.
void InstallTapPointFile(engine::Engine& engine, std::string file);

}  // namespace app
