/*
 * Answers HTTP requests from one or more data folders, each split into an "answers" and a "files"
 * half. A request path is first resolved below both halves of every folder, then canned answers
 * are tried, then, for GET, a file named after a query parameter, and last the plain file. The
 * first hit ends the search, except that ".txt" lists are joined across folders. Files are read
 * anew on each request, so edits show without a restart, and the handler keeps no state besides
 * the folder paths.
 */
#include "DevServer.h"

#include <httplib.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace devserver {
namespace {

// A missing path, a folder and a file that does not open give none, which callers take as "try the
// next place". An empty file gives an empty string and so still counts as found.
std::optional<std::string> ReadWhole(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The match is case-sensitive and uses the last extension only: ".PNG" and "detail.title_id=2.php"
// both fall through to the binary type.
std::string ContentTypeOf(const std::string& path) {
  static const std::pair<const char*, const char*> kTypes[] = {
      {".json", "application/json"},
      {".txt", "text/plain; charset=utf-8"},
      {".html", "text/html; charset=utf-8"},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
      {".ogg", "audio/ogg"}};
  std::string ext = fs::path(path).extension().string();
  for (const auto& [e, type] : kTypes) {
    if (ext == e) return type;
  }
  return "application/octet-stream";
}

// Letters, digits, "_" and "-" only, so a parameter cannot change which folder is read.
bool IsPlainWord(std::string_view text) {
  // The parameter is unsigned char because std::isalnum is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-';
  });
}

// `path` with "<name>=<value>" before its extension; none for a parameter that is no plain word.
std::optional<std::string> VariantPath(const std::string& path, const std::string& name,
                                       const std::string& value) {
  if (!IsPlainWord(name) || !IsPlainWord(value)) return std::nullopt;
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  // A dot before the last slash belongs to a folder name, so "/a.b/list" gets the parameter at its
  // end, while "/web/detail.php" gets it before ".php".
  const size_t at =
      dot == std::string::npos || (slash != std::string::npos && dot < slash) ? path.size() : dot;
  return path.substr(0, at) + "." + name + "=" + value + path.substr(at);
}

bool IEquals(const std::string& a, const std::string& b) {
  return a.size() == b.size() && ::strcasecmp(a.c_str(), b.c_str()) == 0;
}

// After a last line without a newline, pos ends up one past the text's size, so callers must
// compare it with size() before using it in substr, which throws beyond the end.
bool TakeLine(const std::string& text, std::size_t& pos, std::string& line) {
  if (pos >= text.size()) return false;
  std::size_t end = text.find('\n', pos);
  if (end == std::string::npos) end = text.size();
  line = text.substr(pos, end - pos);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  pos = end + 1;
  return true;
}

}  // namespace

std::optional<Answer> ParseAnswer(const std::string& text, std::string* error) {
  Answer answer;
  std::size_t pos = 0;
  std::string line;
  if (!TakeLine(text, pos, line)) {
    if (error) *error = "empty answer file";
    return std::nullopt;
  }
  try {
    std::size_t used = 0;
    // std::stoi stops at the first non-digit, so "200 OK" reads as 200. Text without a leading
    // number throws, becomes 0 and fails the range check below.
    answer.status = std::stoi(line, &used);
  } catch (const std::exception&) {
    answer.status = 0;
  }
  if (answer.status < 100 || answer.status > 599) {
    if (error) *error = "bad status line: " + line;
    return std::nullopt;
  }
  // The loop ends at the empty line, with pos at the first body byte, or at the end of the text,
  // which leaves the body empty.
  while (TakeLine(text, pos, line) && !line.empty()) {
    std::size_t colon = line.find(':');
    if (colon == std::string::npos || colon == 0) {
      if (error) *error = "bad header line: " + line;
      return std::nullopt;
    }
    std::size_t value = line.find_first_not_of(' ', colon + 1);
    answer.headers.emplace_back(line.substr(0, colon),
                                value == std::string::npos ? "" : line.substr(value));
  }
  if (pos < text.size()) answer.body = text.substr(pos);
  return answer;
}

std::optional<std::string> ResolveUnder(const std::string& root, const std::string& request_path) {
  if (request_path.find('\0') != std::string::npos ||
      request_path.find('\\') != std::string::npos) {
    return std::nullopt;
  }
  fs::path relative;
  for (const auto& part : fs::path(request_path)) {
    if (part == "..") return std::nullopt;
    // The leading "/" must be dropped: appending an absolute part to an fs::path replaces what is
    // there, and base / relative would then lose base.
    if (part.empty() || part == "/" || part == ".") continue;
    relative /= part;
  }
  std::error_code ec;
  const fs::path base = fs::weakly_canonical(root, ec);
  if (ec) return std::nullopt;
  // weakly_canonical accepts a path whose tail does not exist, so a missing file still resolves
  // here and is noticed only when read.
  const fs::path target = fs::weakly_canonical(base / relative, ec);
  if (ec) return std::nullopt;
  // Symbolic links inside the data folder must not lead out of it either.
  auto [b, t] = std::mismatch(base.begin(), base.end(), target.begin(), target.end());
  // The comparison goes by whole path components, so with base "/d/files" the target "/d/files2/x"
  // is refused, though it shares the leading text.
  if (b != base.end()) return std::nullopt;
  return target.string();
}

void InstallRoutes(httplib::Server& server, const std::string& data_dir) {
  InstallRoutes(server, std::vector<std::string>{data_dir});
}

void InstallRoutes(httplib::Server& server, const std::vector<std::string>& data_dirs) {
  std::vector<std::pair<std::string, std::string>> layers;  // answers, files
  for (const std::string& dir : data_dirs)
    layers.emplace_back((fs::path(dir) / "answers").string(), (fs::path(dir) / "files").string());

  auto handle = [layers](const httplib::Request& req, httplib::Response& res) {
    std::vector<std::string> answer_paths, file_paths;
    for (const auto& [answers, files] : layers) {
      auto answer_path = ResolveUnder(answers, req.path + ".answer");
      auto file_path = ResolveUnder(files, req.path);
      if (!answer_path || !file_path) {
        res.status = 403;
        res.set_content("path leaves the data folder\n", "text/plain");
        return;
      }
      answer_paths.push_back(*answer_path);
      file_paths.push_back(*file_path);
    }
    // All folders' answers come before any file, so an answer in the second folder wins over a
    // file in the first.
    for (const std::string& answer_path : answer_paths) {
      auto text = ReadWhole(answer_path);
      if (!text) continue;
      std::string error;
      auto answer = ParseAnswer(*text, &error);
      // A malformed answer file ends the request with its path and reason instead of falling
      // through to a later folder.
      if (!answer) {
        res.status = 500;
        res.set_content(answer_path + ": " + error + "\n", "text/plain");
        return;
      }
      res.status = answer->status;
      std::string type = "application/octet-stream";
      for (const auto& [name, value] : answer->headers) {
        // The type is held back for set_content, which sets that header itself; setting it here as
        // well would send it twice.
        if (IEquals(name, "Content-Type")) {
          type = value;
        } else {
          res.set_header(name, value);
        }
      }
      res.set_content(answer->body, type);
      return;
    }
    if (req.method == "GET") {
      // A page asked with a parameter ("detail.php?title_id=2") is the page of that value
      // ("detail.title_id=2.php") where a folder holds one.
      for (const auto& [name, value] : req.params) {
        // Parameters are tried one at a time, never combined, and a value such as "../x" yields no
        // variant.
        const auto variant = VariantPath(req.path, name, value);
        if (!variant) continue;
        for (const auto& [answers, files] : layers) {
          const auto path = ResolveUnder(files, *variant);
          auto body = path ? ReadWhole(*path) : std::nullopt;
          if (!body) continue;
          res.set_content(*body, ContentTypeOf(*path));
          return;
        }
      }
      // A list (".txt") that several folders hold is their lines in folder order; any other
      // file is the first folder's.
      const bool list = req.path.ends_with(".txt");
      std::optional<std::string> found;
      std::string path;
      for (const std::string& file_path : file_paths) {
        auto body = ReadWhole(file_path);
        if (!body) continue;
        if (!found) {
          found = std::move(body);
          path = file_path;
          if (!list) break;
          continue;
        }
        // Keeps the last line of one list from running into the first of the next: "a" and "b"
        // give "a", newline, "b".
        if (!found->empty() && found->back() != '\n') found->push_back('\n');
        *found += *body;
      }
      if (found) {
        res.set_content(*found, ContentTypeOf(path));
        return;
      }
    }
    res.status = 404;
    res.set_content("no file or answer for " + req.path + "\n", "text/plain");
  };
  const char* any = R"(.*)";
  // httplib tries handlers in the order they were added, so this catch-all must come after the
  // specific routes or it would answer for them.
  server.Get(any, handle);
  server.Post(any, handle);

  server.set_logger([](const httplib::Request& req, const httplib::Response& res) {
    std::printf("%s %s -> %d (%zu bytes)\n", req.method.c_str(), req.target.c_str(), res.status,
                res.body.size());
    // Stdout is usually block-buffered when redirected, so without the flush log lines would
    // appear late.
    std::fflush(stdout);
  });
}

}  // namespace devserver
