// Reading and writing an enciphered file with its backup, moving unreadable files aside.
#include "net/cipher/EncipheredFilePair.h"

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "net/cipher/TextUtil.h"

EncipheredFilePair::EncipheredFilePair(std::string_view owner, File main, File sub,
                                       std::string password, Check check)
    : _owner(owner),
      _main(std::move(main)),
      _sub(std::move(sub)),
      _password(std::move(password)),
      _check(std::move(check)) {}

void EncipheredFilePair::LogError(std::string_view text) const {
  engine::LogError(_owner + ": " + std::string(text));
}

// Gives none when the file deciphers and `_check` accepts its text, otherwise the reason as text
// for the caller's message. `plain` is filled only on success, so a failed file leaves the
// caller's string as it was.
std::optional<std::string> EncipheredFilePair::Problem(const File& file, std::string* plain) const {
  int error = TextUtil::ERROR_NONE;
  std::string text = TextUtil::LoadTextFile_Cryptography(file.path, _password, error);
  if (error != TextUtil::ERROR_NONE) return "cipher error " + std::to_string(error);
  if (!_check(text)) return std::string("no usable content");
  if (plain) *plain = std::move(text);
  return std::nullopt;
}

// The main file wins; the backup is opened only when the main one is missing or has a problem. A
// broken main with a good backup gives kSub, a broken main with no backup gives kUnreadable.
EncipheredFilePair::ReadResult EncipheredFilePair::Read() const {
  ReadResult result;
  for (const auto& [file, found] :
       {std::pair{&_main, Found::kMain}, std::pair{&_sub, Found::kSub}}) {
    if (!engine::Files::Exists(file->path)) continue;
    if (_password.empty()) {
      // Nothing is known about the file then, so it is neither used nor judged.
      LogError(std::string(file->name) + " not read: no password");
      // Ends the loop at the first file that exists, since the backup could not be deciphered
      // without the password either.
      return {Found::kUnreadable, {}};
    }
    const std::optional<std::string> problem = Problem(*file, &result.plain);
    if (!problem) {
      result.found = found;
      return result;
    }
    LogError(std::string(file->name) + " unreadable (" + *problem + ")");
    // Provisional: a usable backup in the next round replaces it with kSub.
    result.found = Found::kUnreadable;
  }
  return result;
}

// True means the write may go ahead: nothing is there, the present file is readable and may be
// replaced, or an unreadable one has been moved away. Every write over an existing file therefore
// deciphers it first.
bool EncipheredFilePair::ClearForWrite(const File& file, std::string* error) const {
  // A folder in the file's place is not moved; the write itself then fails.
  if (!engine::Files::Exists(file.path) || engine::Files::IsDirectory(file.path)) return true;
  const std::optional<std::string> problem = Problem(file, nullptr);
  if (!problem) return true;
  std::string move_error;
  const std::optional<std::string> kept =
      engine::Files::MoveAside(file.path, "unreadable", &move_error);
  if (!kept) {
    if (error) {
      *error = std::string(file.name) + " is unreadable (" + *problem +
               ") and is not written over, but it could not be moved aside: " + move_error;
    }
    return false;
  }
  LogError(std::string(file.name) + " unreadable (" + *problem + "); kept as " + *kept);
  return true;
}

bool EncipheredFilePair::WriteOne(const File& file, std::string_view plain,
                                  std::string* error) const {
  // Must come before ClearForWrite, which would otherwise judge the existing file with an empty
  // password and could move a good one aside.
  if (_password.empty()) {
    if (error) *error = std::string(file.name) + " not written: no password";
    return false;
  }
  if (!ClearForWrite(file, error)) return false;
  std::string write_error;
  if (TextUtil::SaveTextFile_Cryptography(file.path, plain, _password, engine::FileMode::OwnerOnly,
                                          &write_error)) {
    return true;
  }
  if (error) *error = std::string(file.name) + " not written: " + write_error;
  return false;
}

// The backup is tried even when the main file fails, so one failure does not cost both copies.
EncipheredFilePair::Written EncipheredFilePair::WriteEach(std::string_view main_plain,
                                                          std::string_view sub_plain) const {
  std::string main_error;
  std::string sub_error;
  Written written;
  written.main = WriteOne(_main, main_plain, &main_error);
  written.sub = WriteOne(_sub, sub_plain, &sub_error);
  // WriteOne sets its error only on failure, so this is empty when both succeed and joins both
  // reasons when both fail.
  written.error = written.main  ? sub_error
                  : written.sub ? main_error
                                : main_error + "; " + sub_error;
  return written;
}

// False can still mean that one of the two files was written; WriteEach tells which.
bool EncipheredFilePair::Write(std::string_view main_plain, std::string_view sub_plain,
                               std::string* error) const {
  Written written = WriteEach(main_plain, sub_plain);
  if (written.main && written.sub) return true;
  if (error) *error = std::move(written.error);
  return false;
}
