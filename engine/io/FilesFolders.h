// How the default data and cache folders are worked out from the environment and the
// account's home.
#pragma once

#include <functional>
#include <optional>
#include <string>

// How the default data and cache folders are found (Files::DataDir, Files::TempDir). Only
// absolute paths count: a relative XDG variable is ignored, as the XDG rules ask, and a relative
// or missing $HOME gives way to the password database's home. Without any of them there is no
// default, rather than a folder in whatever the working directory happens to be.
namespace engine::Files {

// What the defaults are made of: the variables (none when unset) and the account's home,
// asked only when $HOME does not do.
struct FolderEnvironment {
  std::optional<std::string> home;
  std::optional<std::string> xdg_data_home;
  std::optional<std::string> xdg_cache_home;
  std::function<std::string()> account_home;
};

// The process' own environment, with AccountHome as the account's home.
FolderEnvironment ProcessEnvironment();

// The home folder of the process' user in the password database; empty when it has none.
std::string AccountHome();

struct DefaultFolders {
  std::string data;  // empty: no default
  std::string temp;  // empty: no default
};
DefaultFolders DefaultFoldersFor(const FolderEnvironment& env);

// RemoveStaleTemps in a folder and in every folder below it (links not followed): a write
// killed anywhere in the data folder's tree leaves its temporary where it was. Gives how many
// went.
int RemoveStaleTempsBelow(const std::string& folder);

}  // namespace engine::Files
