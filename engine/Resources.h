#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The shipped resources folder. Its root is set by the app or the tests; by default it is
// $PITCH_RESOURCES, else the build's PITCH_RESOURCES_DIR, else "resources".
class Resources {
 public:
  static void SetRoot(std::string root);
  static const std::string& Root();

  // Root + "/" + relative path.
  static std::string PathOf(std::string_view relative);
  // The file of a text resource by its path without extension ("Texts/keys"): the path itself,
  // else with ".txt", ".bytes" or ".json". Empty when none exists.
  static std::string FindText(std::string_view path);
  // Bytes of a shipped text resource; nullopt (logged) when missing.
  static std::optional<std::string> LoadText(std::string_view path);
  static bool Exists(std::string_view relative);
  // "templates/<path>.json".
  static std::string TemplateFile(std::string_view path);
  // Names (without folder) of the files directly in a resources folder with that extension
  // (".png"; empty for all), sorted.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension = "");
};

}  // namespace engine
