#pragma once

// The heroines' packed line file "db/chara_serif_data.dat" (plain, integers 32-bit
// little-endian): N, then N block sizes, then block 0 (the heroine ids, one a line) and one
// block of TAB-separated lines per heroine of that list. The file is indexed once; a
// heroine's block is read alone, by seeking, when her lines are first asked for, and kept
// until Release.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/line/SerifData.h"

class CharaSerifDataManager {
 public:
  static constexpr const char* FILE_PATH = "db/chara_serif_data.dat";

  struct LoadDataOne {
    int32_t _charaId = 0;
    int32_t _dataIndex = 0;  // offset of the block from the start of the file
    int32_t _dataSize = 0;
  };

  // Indexes the installed file; nothing when an index exists already. False with the reason
  // when the file is missing, or its count, size table or blocks do not fit its length; the
  // index then stays empty, so no heroine has lines.
  bool LoadFile(std::string* error);
  bool LoadFile(const std::string& path, std::string* error);
  // The heroine's lines, read on first demand; none when she has no block.
  GameLib::SerifDataList* GetSerifDataListByCharaId(int32_t chara_id);
  // Reads the blocks of the listed heroines that the index holds. A block that cannot be read
  // or a line that does not parse is logged and left out.
  void CalcSerifDataFromFileStream(const std::vector<int32_t>& chara_ids);
  // Forgets the lines read; the index stays.
  void Release() { _serifDataListDic.clear(); }

  // The little-endian 32-bit integer at `index`; none past the end.
  static std::optional<int32_t> readInt32(std::span<const uint8_t> bytes, std::size_t index);

  std::map<int32_t, LoadDataOne> _loadDataOneDic;
  std::map<int32_t, GameLib::SerifDataList> _serifDataListDic;
  std::string _filePath;
};
