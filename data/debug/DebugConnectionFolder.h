// The process's developer connection number and its file "connect_dbg.txt".
#pragma once

// One per process, made on first use and kept for the whole process (the boot reset leaves it).
// Every process starts with the default number 0; the domain lookup of a developer build sends
// the number as "dbg_no", the status overlay shows it, and the debug scene's connection panel
// changes and saves it. Nothing reads the file at start-up, so a saved number never reaches a
// new process by itself.

#include <cstdint>
#include <string>

class DebugConnectionFolder {
 public:
  static constexpr const char* FILE_NAME = "connect_dbg.txt";

  static DebugConnectionFolder& GetInstance();

  void Startup() { _connection_no = _def_connection_no; }
  int32_t GetConnectionNo() const { return _connection_no; }
  // A number below 1 gives the default.
  void SetConnectionNo(int32_t no) { _connection_no = no < 1 ? _def_connection_no : no; }
  // The file's number, when it exists and holds a 32-bit integer (below 1: the default);
  // otherwise the number stays.
  void Load();
  // Creates or replaces the file with the number in decimal; false with the reason in `error`.
  bool Save(std::string* error = nullptr) const;
  // In the persistent data folder.
  static std::string GetFilePath();

  // The folder parts in use; they do not depend on the number.
  static std::string CreateWebFolder();
  static std::string CreateAssetFolder();
  static std::string CreatePageFolder();
  static std::string CreateInformationFolder() { return {}; }

 private:
  int32_t _connection_no = 0;
  int32_t _def_connection_no = 0;
};
