// The confinement checks: refused name text, resolving links against the folder, and
// printable names for the refusal log line.
#include "engine/io/ConfinedPath.h"

#include <cstdio>
#include <filesystem>

#include "engine/io/Log.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLoggedNameBytes = 120;

// Why the text of the name alone is refused; empty when it is a plain relative path.
std::string_view TextProblem(std::string_view name) {
  if (name.size() > kMaxConfinedNameBytes) return "it is too long";
  if (name.find('\0') != std::string_view::npos) return "it holds a NUL byte";
  if (name.find('\\') != std::string_view::npos) return "it holds a backslash";
  if (name.starts_with('/')) return "it is an absolute path";
  for (const fs::path& part : fs::path(std::string(name))) {
    if (part == "..") return "it climbs out with \"..\"";
  }
  return {};
}

// "/a/b/" and "/a/b" compare as the same folder.
fs::path WithoutTrailingSlash(fs::path path) {
  return path.has_filename() || !path.has_parent_path() ? path : path.parent_path();
}

// Why the joined path, its links followed, is outside the folder; empty when it is inside.
std::string ResolvedProblem(std::string_view folder, const std::string& joined) {
  std::error_code ec;
  const fs::path base = WithoutTrailingSlash(fs::weakly_canonical(fs::path(folder), ec));
  if (ec) return "the folder cannot be resolved (" + ec.message() + ")";
  const fs::path target = WithoutTrailingSlash(fs::weakly_canonical(fs::path(joined), ec));
  if (ec) return "the path cannot be resolved (" + ec.message() + ")";
  const fs::path inside = target.lexically_relative(base);
  if (inside.empty() || *inside.begin() == "..") return "it leads outside the folder";
  // A broken link resolves by its own name only; writing through it would create its target,
  // wherever that is.
  if (fs::is_symlink(fs::symlink_status(joined, ec)) && !fs::exists(joined, ec)) {
    return "it is a broken link";
  }
  return {};
}

// The name as a log can show it: control bytes escaped, cut short when long.
std::string Printable(std::string_view name) {
  std::string out;
  for (const char c : name.substr(0, kLoggedNameBytes)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  if (name.size() > kLoggedNameBytes) out += "...";
  return SanitizeUtf8(out);
}

}  // namespace

std::optional<std::string> ConfinedPath(std::string_view folder, std::string_view name,
                                        std::string_view user) {
  std::string why(TextProblem(name));
  std::string joined;
  if (why.empty()) {
    joined = std::string(folder) + "/" + std::string(name);
    why = ResolvedProblem(folder, joined);
  }
  if (why.empty()) return joined;
  LogError(std::string(user) + ": refused the name \"" + Printable(name) + "\" under " +
           std::string(folder) + ": " + why);
  return std::nullopt;
}

bool IsRelativeName(std::string_view name, std::string_view user) {
  const std::string_view why = name.empty() ? std::string_view("it is empty") : TextProblem(name);
  if (!why.empty() && !user.empty()) {
    LogError(std::string(user) + ": refused the name \"" + Printable(name) +
             "\": " + std::string(why));
  }
  return why.empty();
}

bool IsBareName(std::string_view name, std::string_view user) {
  const bool bare = !name.empty() && name != "." && name != ".." &&
                    name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
  if (!bare && !user.empty()) {
    LogError(std::string(user) + ": refused the name \"" + Printable(name) +
             "\": not a bare file name");
  }
  return bare;
}

}  // namespace engine
