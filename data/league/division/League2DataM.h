#pragma once

// A league master row ("db/league2_data_m.dat"). Its four times are rewritten at load to
// "yyyy-MM-dd HH:mm:ss". The division list is filled by the linking pass of the league data.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineFwd.h"
#include "foundation/record/CompactText.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

class League2DivisionDataM;

class League2DataM : public std::enable_shared_from_this<League2DataM> {
 public:
  static constexpr const char* kTableName = "League2DataM";

  // Absent or null keys keep the defaults; a number that does not read or a malformed time
  // fails `status`.
  void SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status);
  // A 14-digit "yyyyMMddHHmmss" or any time text the clock reads, as "yyyy-MM-dd HH:mm:ss";
  // the empty text is "0001-01-01 00:00:00". A malformed text fails `status`.
  static CompactText recreateTimeStr(CompactText text, ReadStatus& status);

  bool IsEvent() const { return _event_flg > 0; }
  // Whether the event manager counts the league's event as a score attack.
  bool IsEvent_ScoreAttack() const;
  bool IsScoutLeague() const { return !_scout_url.empty(); }
  const CompactText& GetScoutURL() const { return _scout_url; }

  // Appends the division and makes this league its parent (the row must be held by a
  // shared pointer, as the master tables hold it).
  void AddDivisionDataM(const std::shared_ptr<League2DivisionDataM>& division_data_m);
  // Empties the list; the divisions keep their parent link.
  void ClearDivisionDataM() { _division_data_m_list.clear(); }
  const std::vector<std::shared_ptr<League2DivisionDataM>>& GetDivisionDataMList() const {
    return _division_data_m_list;
  }
  void SetSymbolTexture(std::shared_ptr<engine::Texture> tex) { _symbol_tex = std::move(tex); }
  const std::shared_ptr<engine::Texture>& GetSymbolTexture() const { return _symbol_tex; }

  int32_t _league_id = 0;
  int32_t _before_id = 0;
  CompactText _name;
  CompactText _image;
  CompactText _banner_teaser;
  CompactText _banner_result;
  CompactText _adv_id_prologue;
  int32_t _event_flg = 0;
  int32_t _event_id = 0;
  int32_t _platform_flg = 0;
  CompactText _interval_week;
  CompactText _interval_data;
  CompactText _start_teaser_time;
  CompactText _start_time;
  CompactText _end_time;
  CompactText _end_result_time;
  CompactText _scout_url;
  // Main thread only, set after the load.
  std::shared_ptr<engine::Texture> _symbol_tex;
  std::vector<std::shared_ptr<League2DivisionDataM>> _division_data_m_list;
};
