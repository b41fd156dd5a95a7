/*
 * Reads medal-exchange periods and goods from install master files, parses the player's exchange
 * counts, and decides whether goods are locked or can be exchanged. The goods text becomes an
 * ObjectData that the container compares with what the player has. For heroine goods
 * SetupCharaByInPresent must run before SetupChara: the first resets the ownership flags and fills
 * them from the present box, the second only adds what the player's card shows. Both end in
 * UpdateLock, whose result CanExchange reads.
 */
#include "data/exchange/MedalExchangeItem.h"

#include "data/chara/CharaKeys.h"
#include "data/item/UserItemHolder.h"
#include "data/master/InstallMasterFile.h"
#include "data/object/ObjectManager.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"
#include "net/codec/CastMethod.h"

namespace MedalExchange {

namespace {

// Gold goods take this id whatever id the decoded text carries.
constexpr int32_t kGoldItemId = 4;

std::shared_ptr<const GameLib::ObjectData> MakeObject(int32_t type, int32_t id,
                                                      ReadStatus& status) {
  auto object = std::make_shared<GameLib::ObjectData>(type, id, nullptr, status);
  return object;
}

}  // namespace

// The dates stay text here and are parsed on each IsInPeriod or EndDate call.
void MedalExchangeDataM::SetData_fromMetaObj(const Dict& row, ReadStatus& status) {
  period_id = CastMethod::GetInt(row, "period_id", 0, status);
  start_date = CastMethod::GetString(row, "start_date", "", status);
  end_date = CastMethod::GetString(row, "end_date", "", status);
  use_item_id = CastMethod::GetInt(row, "use_item_id", 0, status);
  talk_message = CastMethod::GetString(row, "talk_message", "", status);
}

// Both ends are included, so a period still holds at exactly its end date.
bool MedalExchangeDataM::IsInPeriod(const DateTime& time) const {
  return TimeManager::String2DateTime2(start_date) <= time && time <= EndDate();
}

DateTime MedalExchangeDataM::EndDate() const {
  return TimeManager::String2DateTime2(end_date);
}

std::vector<std::shared_ptr<const MedalExchangeDataM>> MedalExchangeDataM::GetDataMList(
    const DateTime& time) {
  std::vector<std::shared_ptr<const MedalExchangeDataM>> rows;
  GameLib::ReadInstallMasterRows(kFile, [&](const Dict& fields, ReadStatus& status) {
    auto row = std::make_shared<MedalExchangeDataM>();
    row->SetData_fromMetaObj(fields, status);
    // A failure stays in the reader's `status`, whereas the goods list further down gives each row
    // a status of its own.
    if (status && row->IsInPeriod(time)) rows.push_back(std::move(row));
  });
  return rows;
}

void MedalExchangeItemDataM::SetData_fromMetaObj(const Dict& row, ReadStatus& status) {
  PITCH_CAST_FIELDS(GetInt, row, status, _period_id, _exchange_item_id);
  _start_date = TimeManager::String2DateTime2(CastMethod::GetString(row, "start_date", "", status));
  _end_date = TimeManager::String2DateTime2(CastMethod::GetString(row, "end_date", "", status));
  _use_item_num = CastMethod::GetInt(row, "use_item_num", 0, status);
  PITCH_CAST_FIELDS(GetString, row, status, _message, _item_data);
  PITCH_CAST_FIELDS(GetInt, row, status, _lock_flg, _limit_num);
  _is_inform = CastMethod::GetInt(row, "is_inform", 0, status) > 0;
  // Cleared before the status test, so a row that fails or names no goods does not keep an object
  // from an earlier read.
  _item_obj_data = nullptr;
  if (!status) return;
  // Uniform goods hold a bare item id such as "120", not encoded object text, so they bypass
  // DecodeObject.
  if (IsUniformData()) {
    const auto id = NumberText::ParseInt32(_item_data);
    if (!id) return status.Fail("uniform goods item_data \"" + _item_data + "\" is no item id");
    _item_obj_data = MakeObject(kGoodsItem, *id, status);
    return;
  }
  // Empty text is no error; the row is kept without a goods object.
  if (_item_data.empty()) return;
  const std::vector<ObjectManager::ObjectData> entries =
      ObjectManager::DecodeObject(_item_data, status);
  if (!status) return;
  if (entries.empty()) return status.Fail("goods item_data \"" + _item_data + "\" holds nothing");
  // Only the first decoded object is offered; further ones are ignored.
  const ObjectManager::ObjectData& first = entries.front();
  std::shared_ptr<GameLib::ObjectData> object;
  switch (first._type) {
    case kGoodsChara: {
      // The packed id is split so that _id holds the heroine alone, with pose and costume beside
      // it. SetupCharaByInPresent compares the three separately.
      const StdChara::CharaPoseCostume split =
          StdChara::SplitPackedId(static_cast<int32_t>(first._id));
      object = std::make_shared<GameLib::ObjectData>(kGoodsChara, split._charaId, nullptr, status);
      object->_chara_pose = split._pose;
      object->_chara_costume = split._costume;
      object->_extra = first._extra;
      break;
    }
    case kGoodsItem:
      object = std::make_shared<GameLib::ObjectData>(kGoodsItem, static_cast<int32_t>(first._id),
                                                     nullptr, status);
      break;
    case kGoodsGold:
      object = std::make_shared<GameLib::ObjectData>(kGoodsGold, kGoldItemId, nullptr, status);
      break;
    default:
      // Returning here leaves _item_obj_data null, since the object is stored only after the
      // switch.
      return status.Fail("goods object type " + std::to_string(first._type) + " is not offered");
  }
  // The count is set while the object is still writable; once stored it is read as const.
  object->_num = first._num;
  _item_obj_data = std::move(object);
}

std::vector<std::shared_ptr<const MedalExchangeItemDataM>> MedalExchangeItemDataM::GetDataMList(
    const DateTime& time) {
  std::vector<std::shared_ptr<const MedalExchangeItemDataM>> rows;
  GameLib::ReadInstallMasterRows(kFile, [&](const Dict& fields, ReadStatus& status) {
    auto row = std::make_shared<MedalExchangeItemDataM>();
    ReadStatus row_status;
    row->SetData_fromMetaObj(fields, row_status);
    // One bad goods row costs only itself.
    if (!row_status) {
      engine::LogError(std::string("medal exchange goods skipped: ") + row_status.error());
      return;
    }
    (void)status;
    if (row->IsInPeriod(time)) rows.push_back(std::move(row));
  });
  return rows;
}

void MedalExchangeItemDataI::Init(std::string_view text, ReadStatus& status) {
  const std::vector<std::string> parts = Common::SplitText(text, "\n");
  int32_t* fields[] = {&_periodId, &_exchangeItemId, &_exchangeNum};
  for (size_t i = 0; i < std::size(fields); ++i) {
    const auto value = i < parts.size() ? NumberText::ParseInt32(parts[i]) : std::nullopt;
    if (!value)
      return status.Fail("exchange user row \"" + std::string(text) + "\" is not three numbers");
    *fields[i] = *value;
  }
}

// Both setup methods test this first, because UpdateLock dereferences the goods object without a
// check of its own.
bool MedalExchangeItemContainer::IsCharaGoods() const {
  return _medalExchangeItemDataM && !_medalExchangeItemDataM->IsUniformData() &&
         _medalExchangeItemDataM->ObjectType() == kGoodsChara;
}

void MedalExchangeItemContainer::SetupCharaByInPresent(
    const std::vector<std::string>& present_box) {
  if (!IsCharaGoods()) return;
  _haveChara = _haveCostume = _isLock = false;
  const GameLib::ObjectData& goods = *_medalExchangeItemDataM->_item_obj_data;
  for (const std::string& text : present_box) {
    const auto packed = NumberText::ParseInt32(text);
    // Present texts that are not a number are skipped without an error.
    if (!packed) continue;
    const StdChara::CharaPoseCostume split = StdChara::SplitPackedId(*packed);
    if (split._charaId != goods._id) continue;
    _haveChara = true;
    // The same heroine in another pose or costume counts as having her, but not as having this
    // costume.
    if (split._pose == goods._chara_pose && split._costume == goods._chara_costume)
      _haveCostume = true;
  }
  UpdateLock();
}

void MedalExchangeItemContainer::SetupChara(bool owns_card, bool card_has_costume) {
  if (!IsCharaGoods()) return;
  // Flags are only raised here, so a heroine found in the present box still counts when the player
  // has no card of her.
  if (owns_card) {
    _haveChara = true;
    if (card_has_costume) _haveCostume = true;
  }
  UpdateLock();
}

void MedalExchangeItemContainer::UpdateLock() {
  const GameLib::ObjectData& goods = *_medalExchangeItemDataM->_item_obj_data;
  // Pose 0 with costume 0 makes the heroine herself the goods, so having her in any form locks
  // them.
  if (goods._chara_pose == 0 && goods._chara_costume == 0) {
    _isLock = _haveChara;
    return;
  }
  // For other costumes, having the heroine without the costume leaves the goods open, and having
  // both locks them. Without the heroine, a nonzero _lock_flg decides.
  _isLock =
      (_haveChara && _haveCostume) || (!_haveChara && _medalExchangeItemDataM->_lock_flg != 0);
}

// A limit of 0 or less means unlimited.
bool MedalExchangeItemContainer::IsNumLimited() const {
  return _medalExchangeItemDataM && _medalExchangeItemDataM->_limit_num > 0;
}

// Meaningful only when IsNumLimited holds: limit 5 with 2 exchanged leaves 3. For unlimited goods
// with limit 0 and 2 exchanged it gives -2.
int32_t MedalExchangeItemContainer::GetCanExchangeNum() const {
  const int32_t limit = _medalExchangeItemDataM ? _medalExchangeItemDataM->_limit_num : 0;
  return limit - _medalExchangeItemDataI._exchangeNum;
}

// Answers for the lock and the price of a single exchange; the count limit is a separate question
// for IsNumLimited and GetCanExchangeNum.
bool MedalExchangeItemContainer::CanExchange() const {
  if (_isLock || !_medalExchangeItemDataM || !_medalExchangeDataM) return false;
  // The item to pay with comes from the period row, the amount from the goods row, so both rows
  // must be present.
  const int32_t held =
      UserItemHolder::GetInstance()->GetItemNum(std::to_string(_medalExchangeDataM->use_item_id));
  return held >= _medalExchangeItemDataM->_use_item_num;
}

}  // namespace MedalExchange
