#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace devserver {

// A canned answer: status, headers as written, body bytes.
struct Answer {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
};

// Parses an answer file: a first line with the status code, then "Name: value" header lines,
// then an empty line, then the body to the end of the file. Lines may end in CRLF or LF.
// nullopt (and `error`) when the status line is not a number from 100 to 599 or a header
// line has no ':'.
std::optional<Answer> ParseAnswer(const std::string& text, std::string* error);

// Maps a request path to a file below `root`, or nullopt when it would leave `root`
// (".." segments, NUL bytes, backslashes, or a symbolic link that points outside).
std::optional<std::string> ResolveUnder(const std::string& root, const std::string& request_path);

// Installs the routes: canned answers from <data>/answers/<path>.answer for any method, then
// files from <data>/files/<path> for GET; logs one line per request to stdout.
void InstallRoutes(httplib::Server& server, const std::string& data_dir);
// The same over several data folders, first come first served: an answer or a file is the
// first folder's that has it, except a list (a ".txt" file), which is the lines of every folder
// that has it, in folder order (the install and cache lists of the sample world and the art
// set).
void InstallRoutes(httplib::Server& server, const std::vector<std::string>& data_dirs);

}  // namespace devserver
