// Builds the stand-in server's data folder from the readable sample world: enciphered game
// answers, enciphered master and match command files and the asset server's file list.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/record/Value.h"

namespace sampledata {

struct WorldPaths {
  std::string world;  // the readable sources: answers/**.json, masters/*.json, league_dat/*.json
  std::string base;   // static server data copied first (plain answers, bundles, header lists)
  std::string keys;   // the client's key resource, for the response password
  std::string out;    // the folder to (re)build; replaced whole once everything was written
  // Data folders added to it as pitch_devserver serves several (the art set): optional.
  std::vector<std::string> joined;
};

// Writes `out` as pitch_devserver's data folder:
// - answers/<path>.answer for each answers/<path>.json: "200", a text content type, then the
//   JSON in the text form the client reads ("TEXT" and the protected text under the response
//   password). A top-level "$include" names a JSON object (relative to `world`) whose members
//   the answer takes unless it has its own.
// - files/android/db/<name>.dat for each masters/<name>.json and
//   files/android/league_dat/<name>.dat for each league_dat/<name>.json: the source text
//   protected under the response password, as the master load and the match read them.
// - files/android/file_list.txt: "path,md5,size" for every one of those files, sorted by path.
// - then each `joined` folder's files: one the world lacks is copied, a list (".txt") both hold
//   gets the joined folder's lines after the world's, any other file of a path the world has
//   stays the world's (as pitch_devserver serves the folders one after another).
// False with `error` set when a source is not a JSON object, the key resource gives no
// response password, or a file cannot be written; `out` is then left as it was.
bool BuildWorld(const WorldPaths& paths, std::string* error);

// The JSON object of a source file; nullopt with `error` naming the file when it does not read
// or is not an object.
std::optional<Dict> ReadObject(const std::filesystem::path& path, std::string* error);

// The entry `name` of the key resource at `keys_path` ("s1" the request password, "s2" the
// response password); nullopt with `error` when the file does not read or has no such entry.
std::optional<std::string> ReadKeyPassword(const std::string& keys_path, std::string_view name,
                                           std::string* error);

}  // namespace sampledata
