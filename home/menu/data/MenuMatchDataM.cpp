/*
 * Turns the match tile rows into tiles ready to show. A row keeps its times as text and parses
 * them on each period check. The tile built from it fixes its link once, from the row or from the
 * event's state at that moment, and its picture arrives later through the data loader's callback.
 */
#include "home/menu/data/MenuMatchDataM.h"

#include <array>

#include "assets/load/DataLoaderMgr.h"
#include "engine/draw/pictures/Texture.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"
#include "home/menu/data/MenuMasterFile.h"
#include "net/codec/CastMethod.h"

namespace {

// Empty text becomes the earliest time, so a row without a start has already begun, while one
// without an end counts as over.
DateTime RowTime(const std::string& text) {
  return text.empty() ? DateTime::MinValue() : TimeManager::String2DateTime(text);
}

}  // namespace

MenuMatchDataM::MenuMatchDataM(const Dict& row, ReadStatus& status) {
  PITCH_CAST_FIELDS(GetInt, row, status, _id, _position_id, _event_id);
  PITCH_CAST_FIELDS(GetString, row, status, _img_path, _text_title, _text_detail, _start_time,
                    _end_time, _transition);
}

std::vector<MenuMatchDataM> MenuMatchDataM::GetDataMList() {
  return menudata::ReadMenuMasterRows<MenuMatchDataM>(FILE_PATH);
}

bool MenuMatchDataM::IsStart(DateTime t) const {
  return RowTime(_start_time) <= t;
}

bool MenuMatchDataM::IsEnd(DateTime t) const {
  return RowTime(_end_time) < t;
}

DateTime MenuMatchDataM::StartDateTime() const {
  return RowTime(_start_time);
}

bool MenuMatchDataM::IsInPeriod(DateTime t) const {
  return IsStart(t) && !IsEnd(t);
}

MenuMatchData::MenuMatchData(MenuMatchDataM row, std::shared_ptr<const EventMasterData> event,
                             DateTime now)
    : _menuMatchDataM(std::move(row)), _eventDataM(std::move(event)) {
  // An id other than -1 without an event, or with one in none of the three states, leaves the link
  // empty. The first matching state wins.
  if (_menuMatchDataM._event_id == -1) {
    _transition = _menuMatchDataM._transition;
  } else if (_eventDataM) {
    if (_eventDataM->IsTeaser(now))
      _transition = _eventDataM->_transition_teaser;
    else if (_eventDataM->IsOpen(now))
      _transition = _eventDataM->_transition_open;
    else if (_eventDataM->IsResult(now))
      _transition = _eventDataM->_transition_result;
  }
}

bool MenuMatchData::IsExhibition() const {
  return _transition.find("league2_select%1%-1") != std::string::npos;
}

std::string MenuMatchData::GetExshibisionImgPath(DateTime date) {
  // Day 0 of the calendar (0001-01-01) is a Monday.
  static constexpr std::array<const char*, 7> kDays = {"mon", "tue", "wed", "thu",
                                                       "fri", "sat", "sun"};
  // The division drops the time of day: day 9 gives 9 % 7 = 2, "wed".
  const int64_t day = date.Ticks() / TimeSpan::TicksPerDay;
  return std::string("menu/match/3_exhibition_") + kDays[day % 7] + ".png";
}

void MenuMatchData::RequestImg(const std::shared_ptr<MenuMatchData>& tile) {
  // The weak pointer lets a tile be dropped while its picture loads.
  DataLoaderMgr::GetInstance()->requestLoad(
      DataLoaderMgr::IMG, Common::GetDataServerURL(tile->_menuMatchDataM._img_path, "cmn/"),
      std::weak_ptr<MenuMatchData>(tile), &MenuMatchData::onEndLoadImg, true);
}

void MenuMatchData::onEndLoadImg(bool isSuccess, int32_t /*type*/, const std::string& /*url*/,
                                 const std::any& loaded, const std::any& param) {
  const auto* texture = std::any_cast<std::shared_ptr<engine::Texture>>(&loaded);
  // The cast needs exactly the type RequestImg passed; a shared pointer here would yield null and
  // lose the picture.
  const auto* held = std::any_cast<std::weak_ptr<MenuMatchData>>(&param);
  if (!isSuccess || !texture || !*texture || !held) return;
  if (const auto tile = held->lock()) tile->_menuMatchImg = *texture;
}
