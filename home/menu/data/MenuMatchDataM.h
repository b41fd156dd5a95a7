#pragma once

// The match window's tiles: the rows of "db/menu_match_data_m.dat" and a tile in force with
// the link its event's state gives when the tile is made.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/event/EventMasterDataHolder.h"
#include "engine/EngineFwd.h"
#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"

class MenuMatchDataM {
 public:
  static constexpr const char* FILE_PATH = "db/menu_match_data_m.dat";
  static constexpr int32_t Position_TopLeft = 1;
  static constexpr int32_t Position_TopRight = 2;
  static constexpr int32_t Position_BottomLeft = 3;
  static constexpr int32_t Position_BottomRight = 4;

  MenuMatchDataM() = default;
  MenuMatchDataM(const Dict& row, ReadStatus& status);
  // The install's rows in file order; none without the file, the rows before a bad one.
  static std::vector<MenuMatchDataM> GetDataMList();

  bool IsStart(DateTime t) const;
  bool IsEnd(DateTime t) const;
  // Both ends included.
  bool IsInPeriod(DateTime t) const;
  // The start as a time; the earliest time for a row without one.
  DateTime StartDateTime() const;

  int32_t _id = 0;
  int32_t _position_id = 0;
  // -1: the row's own link.
  int32_t _event_id = 0;
  std::string _img_path;
  std::string _text_title;
  std::string _text_detail;
  std::string _start_time;
  std::string _end_time;
  std::string _transition;
};

class MenuMatchData {
 public:
  using EventMasterData = GameLib::EventMasterDataHolder::EventMasterData;

  MenuMatchData(MenuMatchDataM row, std::shared_ptr<const EventMasterData> event, DateTime now);
  bool IsExhibition() const;
  // The exhibition tile's picture of the date's weekday.
  static std::string GetExshibisionImgPath(DateTime date);
  // Asks the data loader for the tile's picture from the asset server's "cmn/" folder; one the
  // server lacks leaves the tile without picture.
  static void RequestImg(const std::shared_ptr<MenuMatchData>& tile);
  // Completion of the picture load: the texture goes to the tile held weakly in `param`
  // (std::weak_ptr<MenuMatchData>); a failed load leaves the tile without picture.
  static void onEndLoadImg(bool isSuccess, int32_t type, const std::string& url,
                           const std::any& loaded, const std::any& param);

  MenuMatchDataM _menuMatchDataM;
  std::shared_ptr<const EventMasterData> _eventDataM;
  std::string _transition;
  std::shared_ptr<engine::Texture> _menuMatchImg;
};
