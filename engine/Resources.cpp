/*
 * Turns resource names into files under one root folder and reads or lists them. The root is
 * shared by all callers and is worked out on first use, unless SetRoot replaces it. Text goes
 * through FindText, which checks the path and tries the known extensions, and LoadText then reads
 * the file it found. Missing files give empty results rather than exceptions.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace engine {
namespace {

std::string DefaultRoot() {
  // A variable that is set but empty counts as not set.
  if (const char* env = std::getenv("PITCH_RESOURCES"); env && *env) return env;
#ifdef PITCH_RESOURCES_DIR
  return PITCH_RESOURCES_DIR;
#else
  return "resources";
#endif
}

std::string& RootRef() {
  // Built on the first call, so the environment is read once; a later change to it has no effect,
  // while SetRoot does.
  static std::string root = DefaultRoot();
  return root;
}

bool IsFile(const std::string& path) {
  std::error_code ec;
  // The error_code form makes a missing or unreadable path come out as false instead of throwing.
  return std::filesystem::is_regular_file(path, ec);
}

// Resource paths stay inside the root: no "..", no absolute paths.
bool SafeRelative(std::string_view relative) {
  if (!relative.empty() && relative.front() == '/') return false;
  std::filesystem::path p{std::string(relative)};
  // Compares whole path parts: "a/../b" is refused, while a name such as "a..b" passes.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

}  // namespace

void Resources::SetRoot(std::string root) {
  RootRef() = std::move(root);
}

const std::string& Resources::Root() {
  return RootRef();
}

std::string Resources::PathOf(std::string_view relative) {
  return RootRef() + "/" + std::string(relative);
}

std::string Resources::FindText(std::string_view path) {
  if (!SafeRelative(path)) {
    LogError("Resources: path \"" + std::string(path) + "\" leaves the resources folder");
    return {};
  }
  std::string base = PathOf(path);
  // The exact name wins, then the order of the list: with both keys.txt and keys.json present,
  // "Texts/keys" gives the .txt file.
  for (const char* ext : {"", ".txt", ".bytes", ".json"})
    if (IsFile(base + ext)) return base + ext;
  return {};
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  std::string file = FindText(path);
  if (file.empty()) {
    LogError("Resources::LoadText: no resource \"" + std::string(path) + "\" under " + RootRef());
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // Catches a file that could not be opened. An empty file sets the fail state on bytes, not on
  // in, so it comes back as empty text and not as nullopt.
  if (!in && !in.eof()) {
    LogError("Resources::LoadText: cannot read " + file);
    return std::nullopt;
  }
  return bytes.str();
}

// Takes the full name with its extension, since none is tried here. A refused path gives false
// without a log line.
bool Resources::Exists(std::string_view relative) {
  return SafeRelative(relative) && IsFile(PathOf(relative));
}

std::string Resources::TemplateFile(std::string_view path) {
  return PathOf("templates/" + std::string(path) + ".json");
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
  std::vector<std::string> names;
  if (!SafeRelative(folder)) {
    LogError("Resources: path \"" + std::string(folder) + "\" leaves the resources folder");
    return names;
  }
  std::error_code ec;
  // A folder that cannot be opened yields no entries, so the result is an empty list and nothing
  // is logged.
  for (const auto& entry : std::filesystem::directory_iterator(PathOf(folder), ec)) {
    if (!entry.is_regular_file()) continue;
    std::string name = entry.path().filename().string();
    // The extension is compared with its dot, so "png" would match nothing where ".png" does.
    if (extension.empty() || entry.path().extension() == extension) names.push_back(name);
  }
  // Directory iteration has no fixed order; sorting gives callers the same list on each run.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace engine
