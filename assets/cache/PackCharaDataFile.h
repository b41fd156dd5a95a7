#pragma once

// Reader of packed data files whose inner files are named by heroine id. Layout (signed
// 32-bit little-endian integers): N, then N sizes (the name block's, then each inner file's),
// the name block (names split at line feeds), then the inner files back to back. Every count,
// size and offset is checked against the file's size before use.

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace GameLib {

class PackCharaDataFile {
 public:
  struct FileData {
    int32_t _charaId = 0;
    int64_t _dataIndex = 0;
    int32_t _dataSize = 0;
  };

  // Indexes the pack once (an object holding an index ignores later calls). False, with the
  // reason in `error`, when the file is missing or malformed; nothing is indexed then.
  bool OpenInitFile(const std::string& filePath, std::string* error = nullptr);
  // Calls back with the text of each listed id the pack holds, in list order. False (with the
  // reason) when the pack can no longer be read.
  bool ReadFile(const std::vector<int32_t>& charaIdList,
                const std::function<void(const std::string&)>& readDataCallback,
                std::string* error = nullptr) const;
  void Release();

  bool IsOpen() const { return !_loadDataOneDic.empty(); }
  const std::map<int32_t, FileData>& Index() const { return _loadDataOneDic; }

  // Little-endian int32 at an absolute offset; none when it would read past the end.
  static bool readInt32(std::span<const uint8_t> byteAry, uint64_t index, int32_t& value);

 private:
  std::map<int32_t, FileData> _loadDataOneDic;
  std::string _filePath;
};

}  // namespace GameLib
