#include "app/run/TapPointFile.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "app/run/ScreenReport.h"
#include "engine/Engine.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/TapPoint.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"

namespace app {
namespace {

// Frames between looks for a request: often enough for a driver, cheap for the frame.
constexpr int kPollFrames = 6;
// A request line asking what a label shows.
constexpr std::string_view kTextRequest = "text ";

std::string PointLine(engine::Vec2 screen, int screen_height, std::string_view path) {
  const long x = std::lround(screen.x);
  const long y = std::lround(static_cast<float>(screen_height) - screen.y);
  return std::to_string(x) + " " + std::to_string(y) + " " + std::string(path) + "\n";
}

// "covered <path>: by <other>" for an object that something lying over it keeps from taps.
std::string CoveredLine(std::string_view path, const std::string& why) {
  return "covered " + std::string(path) + ": " + why.substr(8) + "\n";
}

// Every object that takes taps, each where a tap reaches it, or covered by what lies over it:
// a pop-up's dimmer shows as covering what it dims.
std::string EveryTapTarget(int screen_height) {
  std::vector<std::pair<std::string, std::string>> lines;  // path, answer line
  if (engine::World* world = engine::CurrentWorld()) {
    for (engine::Collider2D* collider : world->colliders()) {
      if (!collider || !collider->hittable()) continue;
      const std::string path = collider->gameObject()->Path();
      std::string why;
      if (auto point = engine::TapPointOf(*collider->gameObject(), &why, /*uncovered=*/true)) {
        lines.emplace_back(path, PointLine(*point, screen_height, path));
      } else if (why.starts_with("covered ")) {
        lines.emplace_back(path, CoveredLine(path, why));
      }
    }
  }
  std::stable_sort(lines.begin(), lines.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string out;
  for (const auto& line : lines) out += line.second;
  return out;
}

// "text <path>: <the label's text>" (line breaks as spaces) for a shown label, else "none" (the
// path lookup finds shown objects only).
std::string ShownTextLine(std::string_view path) {
  engine::SceneObject* obj = engine::FindObject(path);
  auto* label = obj && obj->activeInHierarchy() ? obj->GetComponent<engine::TextLabel>() : nullptr;
  if (!label) return "none " + std::string(path) + ": no label shown there\n";
  std::string text = label->text();
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return "text " + std::string(path) + ": " + text + "\n";
}

}  // namespace

std::string AnswerTapPoints(std::string_view request, int screen_height) {
  std::string out;
  while (!request.empty()) {
    const size_t end = request.find('\n');
    std::string_view line = request.substr(0, end);
    request = end == std::string_view::npos ? std::string_view() : request.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    // A driver's tag, echoed so it can tell this answer from a late one to an earlier request.
    if (line.front() == '#') {
      out += std::string(line) + "\n";
      continue;
    }
    if (line == "*") {
      out += EveryTapTarget(screen_height);
      continue;
    }
    if (line == "scene") {
      out += "scene " + engine::ActiveSceneName() + "\n";
      continue;
    }
    if (line.starts_with("drawn ")) {
      out += DrawnObjectLines(line.substr(6));
      continue;
    }
    if (line.starts_with("over ")) {
      out += DrawnOverLine(line.substr(5));
      continue;
    }
    if (line.starts_with("stack ")) {
      out += DrawnStackLine(line.substr(6));
      continue;
    }
    if (line.starts_with("label ")) {
      out += LabelledButtonLine(line.substr(6), screen_height);
      continue;
    }
    if (line == "buttons") {
      out += ShownButtonLines(screen_height);
      continue;
    }
    if (line == "lists") {
      out += ScrollListLines(screen_height);
      continue;
    }
    if (line.starts_with(kTextRequest)) {
      out += ShownTextLine(line.substr(kTextRequest.size()));
      continue;
    }
    std::string why;
    if (const std::optional<engine::Vec2> point =
            engine::TapPointAt(line, &why, nullptr, /*uncovered=*/true)) {
      out += PointLine(*point, screen_height, line);
    } else if (why.starts_with("covered ")) {
      out += CoveredLine(line, why);
    } else {
      out += "none " + std::string(line) + ": " + why + "\n";
    }
  }
  return out;
}

void InstallTapPointFile(engine::Engine& engine, std::string file) {
  engine.AddTicker(0, [&engine, file = std::move(file), frame = 0]() mutable {
    if (++frame % kPollFrames != 0 || !engine::Files::Exists(file)) return;
    std::string error;
    const std::optional<std::string> request = engine::Files::ReadText(file, &error);
    if (!request) {
      engine::LogError("tap points: cannot read " + file + ": " + error);
      return;
    }
    const std::string answer = AnswerTapPoints(*request, engine.screenHeight());
    if (!engine::Files::WriteFileAtomic(file + ".out", answer, engine::FileMode::Normal, &error)) {
      engine::LogError("tap points: cannot answer in " + file + ".out: " + error);
    }
    if (!engine::Files::DeleteFile(file, &error))
      engine::LogError("tap points: cannot delete " + file + ": " + error);
  });
}

}  // namespace app
