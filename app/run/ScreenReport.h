// The tap-point file's looks at a whole screen for the window sweep: which shown buttons a tap
// reaches, and how far each scroll list shows its entries.
#pragma once

#include <string>
#include <string_view>

namespace app {

// Per shown button (an object taking pointer events whose tree draws at its collider's
// centre), sorted by path: "x y path" where a tap reaches it; "covered path: by other" when a
// tap there reaches something drawn over it (a window); "blocked path: by other" when it
// reaches something that draws nothing over the button (a tap area left behind, or a window
// drawn under the button it takes the taps of). A reached button that something else is drawn
// over there (a balloon that lets its taps through) gets a further line "under path: by
// other".
std::string ShownButtonLines(int screen_height);

// The line of ShownButtonLines for the first shown button (by path) whose tree shows a label
// reading `text`, else "none label <text>: why": a driver taps a row or banner by its words.
std::string LabelledButtonLine(std::string_view text, int screen_height);

// "over path: by other" when something outside the object's tree is drawn over the centre of
// its picture (a result drawn under the rows it should cover), "over path: nothing", or
// "none over path: why".
std::string DrawnOverLine(std::string_view path);

// "stack path: A; B" for every draw over the centre of the object's picture after its own,
// drawn first first, a drawable drawn by two cameras twice (a dimmer drawn by both a scene's
// camera and another over a window darkens it twice), "stack path: nothing", or "none stack
// path: why".
std::string DrawnStackLine(std::string_view path);

// "drawn path" for every object whose path starts with `prefix` and that draws something shown
// inside the view of a camera that sees it, sorted: a driver tells which animation of a
// production shows.
std::string DrawnObjectLines(std::string_view prefix);

// Per shown scroll list, sorted by path: "list path: vertical entries N shown F-L view X Y W H"
// ("horizontal" for a list that scrolls sideways; the
// entries whose place lies inside the list camera's view, counted from 0, or "shown none";
// the view in window pixels from the upper left).
std::string ScrollListLines(int screen_height);

}  // namespace app
