// Joining a name that arrives as data to a folder so that the result can never lie outside
// that folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Every file path made from a name that arrives as data (resources, templates, sprites,
// downloaded assets) goes through here, so a name can never reach a file outside its folder.
//
// Gives `folder` + "/" + `name` when the name is a relative path that stays inside the folder:
// not absolute, no ".." part, no NUL, no backslash (a separator elsewhere), at most
// kMaxConfinedNameBytes long, and the joined path with every symbolic link resolved (as far as
// it exists) still lies under the folder's own resolved path; a broken link is refused too.
// The empty name is the folder.
// Otherwise none, and one error line "<user>: refused the name "<name>" under <folder>: <why>".
std::optional<std::string> ConfinedPath(std::string_view folder, std::string_view name,
                                        std::string_view user);

inline constexpr std::size_t kMaxConfinedNameBytes = 1024;

// True for a name that ConfinedPath takes by its text alone (links are not looked at): not
// empty, not absolute, no ".." part, no NUL, no backslash, at most kMaxConfinedNameBytes. For
// names checked before any folder is at hand (list lines, archive entries). A refused name is
// logged as "<user>: refused the name "<name>": <why>"; an empty `user` logs nothing.
bool IsRelativeName(std::string_view name, std::string_view user = {});

// True for a bare file name from data: not empty, not "." or "..", no '/', '\\' or NUL, so it
// names one entry of whatever folder it is put in. A refused name is logged as
// "<user>: refused the name "<name>": not a bare file name"; an empty `user` logs nothing.
bool IsBareName(std::string_view name, std::string_view user = {});

}  // namespace engine
