#pragma once

// The background of each scout set's screen ("db/scout_view_data_m.dat").

#include <cstdint>
#include <memory>

#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"
#include "scout/menu/data/masters/ScoutMasterFile.h"

class ScoutViewDataM {
 public:
  void SetData_fromMetaObj(const Dict& row, ReadStatus& status);
  int32_t SetId() const { return _setId; }
  int32_t BgId() const { return _bgId; }

  int32_t _setId = 0;
  int32_t _bgId = 0;
};

class ScoutViewDataMManager {
 public:
  static constexpr const char* kFile = "db/scout_view_data_m.dat";
  // Reads the table again; none when it is not installed.
  void Init();
  std::shared_ptr<const ScoutViewDataM> GetScoutViewDataMBySetId(int32_t set_id) const {
    return _rows.Find(set_id);
  }

 private:
  Gacha::KeyedRows<ScoutViewDataM> _rows;
};
