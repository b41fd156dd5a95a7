// The shipped resources folder: its root, confined paths, text resources, templates and
// folder listings.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The shipped resources folder. Its root is set by the app or the tests; by default it is
// $PITCH_RESOURCES, else the build's PITCH_RESOURCES_DIR, else "resources".
// Every path below is confined to the folder (ConfinedPath.h): a path that would leave it is
// refused with one error line and gets the fallback said (empty, nullopt, false).
class Resources {
 public:
  static void SetRoot(std::string root);
  static const std::string& Root();

  // Root + "/" + relative path; empty when refused.
  static std::string PathOf(std::string_view relative);
  // The file of a text resource by its path without extension ("Texts/keys"): the path itself,
  // else with ".txt", ".bytes" or ".json". Empty when none exists or the path is refused.
  static std::string FindText(std::string_view path);
  // Bytes of a shipped text resource; nullopt (logged) when missing or refused.
  static std::optional<std::string> LoadText(std::string_view path);
  static bool Exists(std::string_view relative);
  // "templates/<path>.json", confined to the templates folder; empty when refused.
  static std::string TemplateFile(std::string_view path);
  // Names (without folder) of the files directly in a resources folder with that extension
  // (".png"; empty for all), sorted. Links leading out of the folder are left out.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension = "");
};

}  // namespace engine
