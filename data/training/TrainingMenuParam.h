#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "foundation/singleton/Singleton.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace GameLib::TrainingData {

// One row of the training menu master "db/training_menu_data_m.dat".
class TrainingMenuParam {
 public:
  TrainingMenuParam() = default;
  // A row without "menu" gives six gains of 0 and the other construction values. Otherwise
  // every key but "sale_price" is required and read from its decimal text; a missing key or a
  // number of another form fails `status`.
  TrainingMenuParam(const Dict& row, ReadStatus& status);

  // The gains 0 to 5; 0 for an entry the record does not hold.
  int32_t _shoot() const { return Gain(0); }
  int32_t _dribble() const { return Gain(1); }
  int32_t _pass() const { return Gain(2); }
  int32_t _technic() const { return Gain(3); }
  int32_t _stamina() const { return Gain(4); }
  int32_t _recovery() const { return Gain(5); }
  void SetGain(int32_t key, int32_t value) { _param[key] = value; }

  int32_t _menu = -1;
  int32_t _type = -1;
  std::string _menu_name = "N/A";
  std::string _menu_text = "N/A";
  std::map<int32_t, int32_t> _param;
  int32_t _league_game_num = 0;
  std::string _ssp_name;
  int32_t _sale_price = -1;
  int32_t _sort_lv = -1;
  int32_t _sort_type = -1;

 private:
  int32_t Gain(int32_t key) const;
};

}  // namespace GameLib::TrainingData

namespace GameLib {

// The training menu master while the character screens are open.
class TrainingMenuParamHolder : public Singleton<TrainingMenuParamHolder> {
 public:
  using Table = std::map<int32_t, std::shared_ptr<const TrainingData::TrainingMenuParam>>;

  // Loads the master file of the install folder. A file that cannot be read or a failing row
  // leaves the table empty and returns the reason (logged).
  ReadStatus ReadData();
  // The rows by menu id, a later row of an equal id replacing the earlier; a failing row
  // leaves the table empty.
  ReadStatus SetData(const Dict& rows);
  // The row, or null (logged) when the table does not hold the id.
  std::shared_ptr<const TrainingData::TrainingMenuParam> GetData(int32_t menu) const;
  void ReleaseData() { _trainingMenuParamList.reset(); }
  bool IsRead() const { return _trainingMenuParamList.has_value(); }

  std::optional<Table> _trainingMenuParamList;
};

}  // namespace GameLib
