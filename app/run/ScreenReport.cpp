/*
 * Describes the current screen as lines of text: the buttons with the point to tap, what is drawn
 * over a picture, the objects drawn in view and the scroll lists. The button and picture reports
 * take a fresh DrawnScene per call, ask it what lies at a point and word the answer; the scroll
 * lists are read from their own cameras instead. Positions are printed with y counted from the
 * top, while the engine counts from the bottom, hence the screen height passed in. Reports of
 * several lines are sorted, so the order of components in the world does not show in the text.
 */
#include "app/run/ScreenReport.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "app/run/DrawnAt.h"
#include "engine/Engine.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/Drawable.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/input/Physics2D.h"
#include "engine/input/TapPoint.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListCamera.h"

namespace app {
namespace {

// A collider alone is no button: an enabled component that handles pointer events must sit on the
// same object.
bool TakesPointerEvents(const engine::SceneObject& object) {
  for (int i = 0; i < object.componentCount(); ++i) {
    engine::Component* c = object.GetComponentAt(i);
    if (c && c->isActiveAndEnabled() && dynamic_cast<engine::PointerHandler*>(c)) return true;
  }
  return false;
}

// A shown label in the object's tree reads `text` (line breaks as spaces).
bool ShowsText(const engine::SceneObject& object, std::string_view text) {
  // An inactive object ends the search for its whole branch.
  if (!object.activeInHierarchy()) return false;
  if (const auto* label = object.GetComponent<engine::TextLabel>();
      label && label->isActiveAndEnabled()) {
    std::string shown = label->text();
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    // The whole text has to match, not a part of it: a label "Go\nhome" is found by "Go home" but
    // not by "Go".
    if (shown == text) return true;
  }
  for (const engine::SceneObject* child : object.children())
    if (ShowsText(*child, text)) return true;
  return false;
}

// Whether a camera that sees the drawable's layer has some of it in its view.
bool InSomeView(const engine::Drawable& drawable, const std::vector<engine::Camera*>& cameras) {
  const engine::Bounds bounds = drawable.bounds();
  for (const engine::Camera* camera : cameras) {
    if (!camera->SeesLayer(drawable.gameObject()->layer())) continue;
    const engine::Vec3 eye = camera->gameObject()->position();
    const engine::Vec2 half = camera->viewHalfSize();
    // Two boxes overlap when neither lies wholly beyond the other on x or y; touching edges count.
    // With the eye at x 0 and a half width of 5, a picture from 4 to 8 is in view and one from 6
    // to 8 is not.
    if (bounds.max().x >= eye.x - half.x && bounds.min().x <= eye.x + half.x &&
        bounds.max().y >= eye.y - half.y && bounds.min().y <= eye.y + half.y)
      return true;
  }
  return false;
}

// Rounds to the nearest whole pixel, halves away from zero: 12.5 gives 13.
std::string Pixel(float value) {
  return std::to_string(std::lround(value));
}

// "x y path" for a reached button, else its covered or blocked line; empty when not shown.
std::string ButtonLine(const engine::SceneObject& object, const DrawnScene& scene,
                       int screen_height) {
  std::string why;
  const std::optional<engine::Vec2> centre = engine::TapPointOf(object, &why);
  if (!centre) return {};
  const std::vector<DrawnPicture> drawn = scene.At(*centre);
  // A tap area with no picture of its own at its centre counts as not shown, so it gets no line,
  // not even a blocked one.
  if (!DrawsIn(drawn, object)) return {};
  const std::string path = object.Path();
  // The second search asks for a point that a tap really reaches, which may lie off the centre
  // when only part of the button is covered.
  if (const auto point = engine::TapPointOf(object, &why, /*uncovered=*/true)) {
    // Turns y over: on a screen 1280 high, a point 200 from the bottom is printed as 1080.
    std::string line = Pixel(point->x) + " " + Pixel(static_cast<float>(screen_height) - point->y) +
                       " " + path + "\n";
    // The tap arrives although another object's picture lies over the point, so that picture is
    // named in an extra line after the button's own.
    if (const engine::SceneObject* over = DrawnOverBy(scene.At(*point), object))
      line += "under " + path + ": by " + over->Path() + "\n";
    return line;
  }
  // No reachable point is left. The word comes from what is drawn over the centre, the path from
  // the collider a tap there would hit, so the two can stem from different objects.
  const engine::Collider2D* top = engine::Physics2D::HitTestScreen(*centre);
  const std::string by = top ? top->gameObject()->Path() : std::string("no tap");
  return (DrawnOver(drawn, object) ? "covered " : "blocked ") + path + ": by " + by + "\n";
}

// The first and last entry whose place lies inside the view, or nullopt.
std::optional<std::pair<int, int>> ShownEntries(const ScrollControlList& list,
                                                const engine::Camera& view) {
  // Entry places are relative to the list's parent object, or to the list itself when it has none.
  const engine::SceneObject* content = list.GetParent() ? list.GetParent() : list.gameObject();
  const engine::Vec3 eye = view.gameObject()->position();
  const engine::Vec2 half = view.viewHalfSize();
  std::optional<std::pair<int, int>> shown;
  for (int i = 0; i < list.GetNum(); ++i) {
    const engine::Vec3 at = content->TransformPoint(list.GetListPos(i));
    // Tests the entry's place, not its extent, so an entry that only reaches into the view is not
    // counted. The small margin keeps one lying exactly on the edge from dropping out through
    // float rounding.
    const bool inside =
        std::abs(at.x - eye.x) <= half.x + 1e-3f && std::abs(at.y - eye.y) <= half.y + 1e-3f;
    if (!inside) continue;
    // The first hit sets both ends and later ones move only the second: with places 3 to 6 inside,
    // the result is 3 and 6.
    if (!shown) shown = std::pair{i, i};
    shown->second = i;
  }
  return shown;
}

// The centre of the object's picture as the front-most camera that sees its layer shows it;
// else why there is none.
struct PictureCentre {
  // Null when there is no centre; only then does `why` hold a reason.
  engine::SceneObject* object = nullptr;
  engine::Vec2 point;
  std::string why;
};
PictureCentre CentreOfPicture(std::string_view path) {
  engine::SceneObject* object = engine::FindObject(path);
  const auto* drawable = object ? object->GetComponent<engine::Drawable>() : nullptr;
  if (!drawable || !drawable->isActiveAndEnabled()) return {nullptr, {}, "nothing drawn there"};
  const std::vector<engine::Camera*> cameras = engine::Camera::AllCameras();
  // Backwards, so the front-most camera is asked first. Only its layers are checked: the point may
  // lie outside its view, and the reports then find nothing drawn there.
  for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
    if ((*it)->SeesLayer(object->layer()))
      return {object, (*it)->WorldToScreen(drawable->bounds().center).xy(), {}};
  }
  return {nullptr, {}, "shown by no camera"};
}

}  // namespace

// One snapshot serves all buttons, which spares a walk through the world for each of them.
std::string ShownButtonLines(int screen_height) {
  std::vector<std::pair<std::string, std::string>> lines;
  engine::World* world = engine::CurrentWorld();
  if (!world) return {};
  const DrawnScene scene;
  for (engine::Collider2D* collider : world->colliders()) {
    if (!collider || !collider->hittable()) continue;
    const engine::SceneObject& object = *collider->gameObject();
    if (!TakesPointerEvents(object)) continue;
    std::string line = ButtonLine(object, scene, screen_height);
    if (!line.empty()) lines.emplace_back(object.Path(), std::move(line));
  }
  // Sorted by path first, then by the line itself for objects that share a path.
  std::sort(lines.begin(), lines.end());
  std::string out;
  for (const auto& [path, line] : lines) out += line;
  return out;
}

// Without a world the result is empty, while a text that no shown button carries gives a "none"
// line, so a caller can tell the two apart.
std::string LabelledButtonLine(std::string_view text, int screen_height) {
  engine::World* world = engine::CurrentWorld();
  if (!world) return {};
  const DrawnScene scene;
  std::vector<std::pair<std::string, std::string>> found;
  for (engine::Collider2D* collider : world->colliders()) {
    if (!collider || !collider->hittable()) continue;
    const engine::SceneObject& object = *collider->gameObject();
    if (!TakesPointerEvents(object) || !ShowsText(object, text)) continue;
    std::string line = ButtonLine(object, scene, screen_height);
    if (!line.empty()) found.emplace_back(object.Path(), std::move(line));
  }
  if (found.empty()) return "none label " + std::string(text) + ": no shown button shows it\n";
  std::sort(found.begin(), found.end());
  // When several buttons show the text, the one whose path sorts first wins, so the choice does
  // not depend on the order of the colliders.
  return found.front().second;
}

std::string DrawnOverLine(std::string_view path) {
  const std::string name(path);
  const PictureCentre centre = CentreOfPicture(path);
  if (!centre.object) return "none over " + name + ": " + centre.why + "\n";
  // The scene is a temporary that ends with this statement; the object found belongs to the world
  // and can still be named afterwards.
  const engine::SceneObject* over = DrawnOverBy(DrawnScene().At(centre.point), *centre.object);
  return "over " + name + ": " + (over ? "by " + over->Path() : std::string("nothing")) + "\n";
}

std::string DrawnStackLine(std::string_view path) {
  const std::string name(path);
  const PictureCentre centre = CentreOfPicture(path);
  if (!centre.object) return "none stack " + name + ": " + centre.why + "\n";
  // Counts each camera's draw, so a dimmer seen by two cameras is listed twice. The list runs from
  // the lowest to the top-most.
  const std::vector<const engine::SceneObject*> over =
      DrawnOverAll(DrawnScene().EveryDrawAt(centre.point), *centre.object);
  if (over.empty()) return "stack " + name + ": nothing\n";
  std::string line = "stack " + name + ": " + over.front()->Path();
  for (size_t i = 1; i < over.size(); ++i) line += "; " + over[i]->Path();
  return line + "\n";
}

std::string DrawnObjectLines(std::string_view prefix) {
  std::vector<std::string> paths;
  const std::vector<engine::Camera*> cameras = engine::Camera::AllCameras();
  for (const engine::Drawable* drawable : DrawnScene().All()) {
    if (!InSomeView(*drawable, cameras)) continue;
    std::string path = drawable->gameObject()->Path();
    // A plain text comparison that knows no path steps: "Canvas/Menu" also takes in
    // "Canvas/MenuBar".
    if (path.starts_with(prefix)) paths.push_back(std::move(path));
  }
  std::sort(paths.begin(), paths.end());
  // Removes only neighbours that are equal, so the sort has to come first; an object with two
  // drawables then gives one line.
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  std::string out;
  for (const std::string& path : paths) out += "drawn " + path + "\n";
  return out;
}

std::string ScrollListLines(int screen_height) {
  std::vector<std::string> lines;
  engine::Engine* engine = engine::Engine::Current();
  if (!engine) return {};
  for (engine::Component* c : engine->world().components()) {
    auto* list = dynamic_cast<ScrollControlList*>(c);
    if (!list || !list->isActiveAndEnabled()) continue;
    const ScrollControlListCamera* camera = list->GetCamera();
    const engine::Camera* view = camera ? camera->ViewCamera() : nullptr;
    // A list without an enabled view camera shows nothing and is left out.
    if (!view || !view->isActiveAndEnabled()) continue;
    const engine::Rect rect = view->pixelRect();
    std::string line = "list " + list->gameObject()->Path() + ": " +
                       (list->GetScrollHorizontal() ? "horizontal" : "vertical") + " entries " +
                       std::to_string(list->GetNum()) + " shown ";
    if (const auto shown = ShownEntries(*list, *view)) {
      line += std::to_string(shown->first) + "-" + std::to_string(shown->second);
    } else {
      line += "none";
    }
    // The view's upper edge, counted from the top: with a screen of 1280, a rect at y 100 and a
    // height of 400, it is 1280 - 100 - 400 = 780.
    line += " view " + Pixel(rect.x) + " " +
            Pixel(static_cast<float>(screen_height) - rect.y - rect.h) + " " + Pixel(rect.w) + " " +
            Pixel(rect.h) + "\n";
    lines.push_back(std::move(line));
  }
  std::sort(lines.begin(), lines.end());
  std::string out;
  for (const std::string& line : lines) out += line;
  return out;
}

}  // namespace app
