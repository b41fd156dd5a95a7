// Choosing the resources root, finding and reading text resources, template files and listing
// a resources folder.
#include "engine/io/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/io/ConfinedPath.h"
#include "engine/io/Log.h"

namespace engine {
namespace {

std::string DefaultRoot() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("PITCH_RESOURCES"); env && *env) return env;
#ifdef PITCH_RESOURCES_DIR
  return PITCH_RESOURCES_DIR;
#else
  return "resources";
#endif
}

// Returns a reference so that SetRoot can assign through it. The environment is read on the first
// call only, so later changes to it have no effect. Nothing locks the string: set the root before
// other threads use resources.
std::string& RootRef() {
  static std::string root = DefaultRoot();
  return root;
}

// The error_code overload makes a missing or unreadable path answer false instead of throwing.
// Folders are not files, so TextFile passes over a folder with the wanted name.
bool IsFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

constexpr std::string_view kUser = "Resources";

// The file of a text resource: none when the path is refused (logged), empty when no file of
// that name exists.
std::optional<std::string> TextFile(std::string_view path) {
  // The order is the precedence: for "Texts/keys" a file with exactly that name wins over
  // "keys.txt", and that over "keys.json". A refused path returns at once, so it is not tried, and
  // logged, again for each extension.
  for (const char* ext : {"", ".txt", ".bytes", ".json"}) {
    const auto file = ConfinedPath(RootRef(), std::string(path) + ext, kUser);
    if (!file) return std::nullopt;
    if (IsFile(*file)) return file;
  }
  return std::string();
}

}  // namespace

void Resources::SetRoot(std::string root) {
  RootRef() = std::move(root);
}

const std::string& Resources::Root() {
  return RootRef();
}

std::string Resources::PathOf(std::string_view relative) {
  return ConfinedPath(RootRef(), relative, kUser).value_or("");
}

std::string Resources::FindText(std::string_view path) {
  return TextFile(path).value_or("");
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  const auto file = TextFile(path);
  if (!file) return std::nullopt;
  // A refusal was logged when the path was checked; only a missing file still needs its line here.
  if (file->empty()) {
    LogError("Resources::LoadText: no resource \"" + std::string(path) + "\" under " + RootRef());
    return std::nullopt;
  }
  std::ifstream in(*file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // Tests `in`, not `bytes`: copying nothing from an empty file sets the fail bit on `bytes`
  // alone, so an empty resource loads as an empty string. A file that could not be opened leaves
  // `in` failed without end of file.
  if (!in && !in.eof()) {
    LogError("Resources::LoadText: cannot read " + *file);
    return std::nullopt;
  }
  return bytes.str();
}

bool Resources::Exists(std::string_view relative) {
  const auto file = ConfinedPath(RootRef(), relative, kUser);
  return file && IsFile(*file);
}

std::string Resources::TemplateFile(std::string_view path) {
  // The templates folder itself is the root here, so "../Texts/keys" is refused although it would
  // stay within the resources.
  return ConfinedPath(RootRef() + "/templates", std::string(path) + ".json", "Template")
      .value_or("");
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
  std::vector<std::string> names;
  const auto dir = ConfinedPath(RootRef(), folder, kUser);
  if (!dir) return names;
  std::error_code ec;
  // With `ec` a missing folder gives an empty list, and an error midway ends the loop with the
  // names found so far; neither throws.
  for (std::filesystem::directory_iterator it(*dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    // The comparison includes the dot and sees only the last extension: "a.tar.gz" matches ".gz".
    if (!extension.empty() && it->path().extension() != extension) continue;
    // A link in the folder may point anywhere: only what stays inside is listed.
    const auto file = ConfinedPath(*dir, name, kUser);
    if (file && IsFile(*file)) names.push_back(std::move(name));
  }
  // Directory iteration has no defined order, so sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace engine
