#pragma once

// Fetches the voice sets that the lines of a preload may speak: per listed entry the voice
// types of its heroine's lines in period at its place, each type's set loaded under the key
// "CharaVoiceLoader".

#include <cstdint>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/time/Routine.h"

class CharaVoiceLoader {
 public:
  static constexpr const char* kLoadKey = "CharaVoiceLoader";

  struct LoadCharaData {
    int32_t _chara_id = 0;
    int32_t _costume = 0;
    int32_t _pose = 0;
    int32_t _place_id = -1;
    bool _is_navi_serif = false;

    bool operator==(const LoadCharaData&) const = default;
  };

  // Unless the same entry is listed already.
  void AddLoadData(int32_t chara_id, int32_t pose, int32_t costume, int32_t place, bool is_navi);
  bool IsEndLoad() const { return !_is_loading; }
  // Starts every listed entry's loads, empties the list and waits for the key's loads; ends at
  // once when nothing is listed. The loads run on `runner`.
  engine::Routine LoadSerifData(engine::Component* runner);
  // The voice types of the entry's lines with a voice, in order of first appearance.
  static std::vector<int32_t> CalcVoiceTypeList(const LoadCharaData& entry);

  std::vector<LoadCharaData> _load_chara_data_list;
  bool _is_loading = false;
};
