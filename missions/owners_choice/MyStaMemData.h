#pragma once

// The owner's choice data of one visit: the unit master ("db/my_stamem_unit_data_m.dat"), the
// candidate master ("db/my_stamem_list_data_m.dat") of the active periods, the user's state
// from the reply text (TAB items, LF records, CR fields) and the had and registered flags.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/object/ObjectData.h"
#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"

class MyStaMemUnitDataM {
 public:
  static constexpr const char* FILE_NAME = "db/my_stamem_unit_data_m.dat";
  void SetData(const Dict& row, ReadStatus& status);

  int32_t UnitId() const { return _unitId; }
  int32_t Rarity() const { return _rarity; }
  const std::vector<int32_t>& PositionList() const { return _positionList; }
  int32_t OpenDate() const { return _openDate; }
  int32_t OpenItemId() const { return _openItemId; }
  int32_t OpenItemNum() const { return _openItemNum; }

  int32_t _unitId = 0;
  int32_t _rarity = 0;
  std::vector<int32_t> _positionList;
  int32_t _openDate = 0;
  int32_t _openItemId = 0;
  int32_t _openItemNum = 0;
};

class MyStaMemUnitDataMManager {
 public:
  void Init();
  // Rows in table order; a row that does not read ends the table (logged).
  void SetTable(const Dict& table);
  const MyStaMemUnitDataM* GetMyStaMemUnitDataMByUnitId(int32_t unit_id) const;
  const std::vector<MyStaMemUnitDataM>& GetMyStaMemUnitDataMList() const {
    return _myStaMemUnitDataMList;
  }

  std::vector<MyStaMemUnitDataM> _myStaMemUnitDataMList;
  std::map<int32_t, size_t> _indexDic;
};

class MyStaMemListDataM {
 public:
  static constexpr const char* FILE_NAME = "db/my_stamem_list_data_m.dat";
  void SetData(const Dict& row, ReadStatus& status);

  int32_t PeriodId() const { return _periodId; }
  int32_t ListId() const { return _listId; }
  const std::vector<int32_t>& UnitIdList() const { return _unitIdList; }
  const GameLib::ObjectData& CharaData() const { return _charaData; }
  bool IsFavorite() const { return _isFavorite; }
  // "CCCCPPcc" of the offered heroine, pose and costume.
  std::string CharaKey() const;

  int32_t _periodId = 0;
  int32_t _listId = 0;
  std::vector<int32_t> _unitIdList;
  GameLib::ObjectData _charaData;
  bool _isFavorite = false;
};

class MyStaMemUnitDataI {
 public:
  // CR fields: 0 unread, unit id, period id, list id, lock flag. False (logged) when a field is
  // missing or no number; the record then keeps what it had.
  bool Setup(std::string_view text);

  int32_t UnitId() const { return _unitId; }
  int32_t PeriodId() const { return _periodId; }
  int32_t ListId() const { return _listId; }
  bool IsLock() const { return _isLock; }

  int32_t _unitId = 0;
  int32_t _periodId = 0;
  int32_t _listId = -1;
  bool _isLock = false;
};

class MyStaMemUnitDataIManager {
 public:
  // LF-separated records; a bad one is skipped (logged).
  void Setup(std::string_view text);
  // Replaces (or adds) the record of `unit_id`; false when the text does not read.
  bool SetupOne(int32_t unit_id, std::string_view text);
  const MyStaMemUnitDataI* GetMyStaMemUnitDataI(int32_t unit_id) const;
  const std::vector<MyStaMemUnitDataI>& GetMyStaMemUnitDataIList() const {
    return _myStaMemUnitDataIList;
  }

  std::vector<MyStaMemUnitDataI> _myStaMemUnitDataIList;
  std::map<int32_t, size_t> _indexDic;
};

namespace MyStaMem {

class ResponseData {
 public:
  void Init(std::string_view text);
  void AddCharaPoseCosListInPresentBox(const std::string& key) {
    _charaPoseCosListInPresentBox.push_back(key);
  }

  bool IsFirst() const { return _isFirst; }
  const std::vector<int32_t>& PeriodIdList() const { return _periodIdList; }
  DateTime StartTime() const { return _startTime; }
  DateTime EndTime() const { return _endTime; }
  const std::vector<std::string>& CharaPoseCosListInPresentBox() const {
    return _charaPoseCosListInPresentBox;
  }
  const MyStaMemUnitDataIManager& GetMyStaMemUnitDataIManager() const {
    return _myStaMemUnitDataIManager;
  }
  MyStaMemUnitDataIManager& GetMyStaMemUnitDataIManager() { return _myStaMemUnitDataIManager; }

  bool _isFirst = false;
  std::vector<int32_t> _periodIdList;
  DateTime _startTime;
  DateTime _endTime;
  std::vector<std::string> _charaPoseCosListInPresentBox;
  MyStaMemUnitDataIManager _myStaMemUnitDataIManager;
};

class MyStaMemListDataContainer {
 public:
  void Init(std::shared_ptr<const MyStaMemListDataM> row) { _myStaMemListDataM = std::move(row); }
  void SetIsHave(bool flag) { _isHave = flag; }
  void SetIsStamem(bool flag) { _isStamem = flag; }
  const MyStaMemListDataM& GetMyStaMemListDataM() const { return *_myStaMemListDataM; }
  bool IsHave() const { return _isHave; }
  bool IsStamem() const { return _isStamem; }

  std::shared_ptr<const MyStaMemListDataM> _myStaMemListDataM;
  bool _isHave = false;
  bool _isStamem = false;
};

using Container = std::shared_ptr<MyStaMemListDataContainer>;

// Whether the user holds a card of the heroine with the appearance key ("PPcc").
using CostumeLookup = std::function<bool(int32_t chara_id, const std::string& appearance_key)>;
CostumeLookup OwnedCostumes();

class MyStaMemListDataManager {
 public:
  class IndexManager {
   public:
    void Add(const MyStaMemListDataM& row, int32_t index);
    int32_t GetIndex(int32_t period_id, int32_t list_id) const;
    std::vector<int32_t> GetIndexListByUnitId(int32_t unit_id) const;

    std::map<int32_t, std::map<int32_t, int32_t>> _indexDic;
    std::map<int32_t, std::vector<int32_t>> _indexDicByUnitId;
  };

  void Init(const std::vector<int32_t>& period_ids);
  // Rows of the active periods, in table order; a row that does not read ends the table.
  void SetTable(const Dict& table, const std::vector<int32_t>& period_ids);
  void Setup(const ResponseData& state, const CostumeLookup& owned);
  void SetupOne(const ResponseData& state, int32_t period_id, int32_t list_id,
                const CostumeLookup& owned);
  Container GetContainer(int32_t period_id, int32_t list_id) const;
  std::vector<Container> GetContainerListByUnitId(int32_t unit_id) const;

  std::vector<Container> _containerList;
  IndexManager _indexManager;
};

class DataManager {
 public:
  // Reads the reply text, loads both masters from the install folder and sets the flags.
  void Init(std::string_view reply, const CostumeLookup& owned = OwnedCostumes());
  // The same from tables already read.
  void Init(std::string_view reply, const Dict& unit_table, const Dict& list_table,
            const CostumeLookup& owned);

  ResponseData& GetResponseData() { return _responseData; }
  const ResponseData& GetResponseData() const { return _responseData; }
  const MyStaMemUnitDataMManager& GetMyStaMemUnitDataMManager() const {
    return _myStaMemUnitDataMManager;
  }
  MyStaMemListDataManager& GetMyStaMemListDataManager() { return _myStaMemListDataManager; }
  const MyStaMemListDataManager& GetMyStaMemListDataManager() const {
    return _myStaMemListDataManager;
  }

  MyStaMemUnitDataMManager _myStaMemUnitDataMManager;
  MyStaMemListDataManager _myStaMemListDataManager;
  ResponseData _responseData;
};

class DataController {
 public:
  void Init(std::string_view reply) { _dataManager.Init(reply); }
  DataManager& GetDataManager() { return _dataManager; }

  DataManager _dataManager;
};

struct Utility {
  static bool IsRegisteredUnit(const MyStaMemUnitDataI& record) { return record._listId != -1; }
  static bool IsLockByItem(const MyStaMemUnitDataM& unit, const MyStaMemUnitDataI& record) {
    return record._isLock && unit._openItemId != -1;
  }
  // The campaign start plus (open date - 1) days, at the start's time of day.
  static DateTime OpenTime(const MyStaMemUnitDataM& unit, const ResponseData& state);
};

}  // namespace MyStaMem
