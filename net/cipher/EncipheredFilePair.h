// An enciphered local file kept with a backup copy, so one bad write or crash loses nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// An enciphered local file with its backup: the user file "data0001.dat" with "data0002.dat",
// the purchase journal with its copy. Both are written owner-only and atomically, the main file
// first, so a crash leaves each of them whole and the backup at most one save behind. Reads take
// the main file, or the backup when the main one is missing or damaged.
//
// A file that exists but cannot be read (damaged, or enciphered under another password) is never
// written over: the write moves it aside to "<name>.unreadable-<time>", logs that and keeps it.
// Contents are never logged, only file names.
class EncipheredFilePair {
 public:
  // Whether a deciphered text is usable content: the owner's own parse and checks.
  using Check = std::function<bool(std::string_view plain)>;

  struct File {
    std::string path;
    std::string_view name;  // for the log
  };

  // `owner` starts the log lines ("UserData").
  EncipheredFilePair(std::string_view owner, File main, File sub, std::string password,
                     Check check);

  enum class Found { kNoFile, kMain, kSub, kUnreadable };
  struct ReadResult {
    Found found = Found::kNoFile;
    std::string plain;  // of the file found
  };
  // The main file, else the backup; each unreadable one is logged by name.
  ReadResult Read() const;

  // Writes the main file, then the backup; a failed write does not stop the other and leaves
  // its old file whole. True when both were written, else false with the reasons.
  bool Write(std::string_view main_plain, std::string_view sub_plain,
             std::string* error = nullptr) const;
  // The same, telling which of the two were written.
  struct Written {
    bool main = false;
    bool sub = false;
    std::string error;  // the reasons of what was not
  };
  Written WriteEach(std::string_view main_plain, std::string_view sub_plain) const;

 private:
  // Why an existing file cannot be used; none when it can (its text then in `plain`).
  std::optional<std::string> Problem(const File& file, std::string* plain) const;
  // Moves an existing unreadable file out of the way; false when it had to stay.
  bool ClearForWrite(const File& file, std::string* error) const;
  bool WriteOne(const File& file, std::string_view plain, std::string* error) const;
  void LogError(std::string_view text) const;

  std::string _owner;
  File _main;
  File _sub;
  std::string _password;
  Check _check;
};
