// The scene "ranking_team_btl": the ranking of one team battle at a time, the third member of
// the paged-list family. A header shows the two teams, their points and the winner once the
// battle is decided; a row shows the owner's name while the battle runs, and the owner's rank
// and team once the server sends them.
#pragma once

// Template properties: those of RankingEvent (the arrows walk the team battles); the header is
// the object at "SceneTab/Scroll/ScrollList/Tab1/Window/Interface/_case_event_ranking/
// list_month_title/event_name" with the children named in SetTeamData. Rows are
// "Prefabs/Ranking/RankingTeamBtl/TeamBtlRow" (RankingTeamBtlRow).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/EngineFwd.h"
#include "rankings/lists/RankingEvent.h"

namespace Ranking {

struct TeamBtlRowData {
  std::optional<std::string> _ranking_no;
  std::string _rank;
  std::optional<int32_t> _icon_id, _icon_costume, _icon_pose;
  std::string _owner_name;
  std::optional<std::string> _point;
  std::string _team_name;

  bool IsResultPhase() const { return !_team_name.empty() && !_rank.empty(); }
};
// The row data of one record (creation defaults for an empty one).
TeamBtlRowData CreateRecodeDataOne(const Dict* record, const std::string& rank);

class RankingTeamBtlRow : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Ranking/RankingTeamBtl/TeamBtlRow";
  void SetData(const TeamBtlRowData& data);
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<engine::SceneObject> _ranking_no, _icon, _name, _rank, _point, _team_name;
  engine::ObjRef<engine::SceneObject> _icon_obj;
};

class RankingTeamBtl : public RankingEvent {
 public:
  using PictureHolder = std::map<std::string, std::shared_ptr<engine::Texture>>;
  static constexpr const char* COSTUME_PICTURE = "costume/0001.png";
  static constexpr const char* COSTUME_ICON_PICTURE = "costume/icon_0001.png";
  static constexpr const char* REQUEST_KEY = "RankingTeamBtl";
  static constexpr const char* REQUEST_PATH = "web/ranking_team_btl/get_ranking_team_btl.php";
  static constexpr const char* HEADER_PATH =
      "SceneTab/Scroll/ScrollList/Tab1/Window/Interface/_case_event_ranking/list_month_title/"
      "event_name";

  // Each picture under "img" once it arrived; nothing shows them (the data cache keeps them).
  PictureHolder _costume_data, _costume_icon_data;

 protected:
  const char* RequestKey() const override { return REQUEST_KEY; }
  const char* RequestPath() const override { return REQUEST_PATH; }
  const char* RowTemplate() const override { return RankingTeamBtlRow::TEMPLATE; }
  // The arrows walk the team battles: "exhibition_id", "exhibition_ids".
  const char* IdName() const override { return "exhibition"; }
  bool NamesInitialId() const override { return false; }
  bool MarksLaterLoads() const override { return true; }
  void ShowHeading() override;
  std::string DetailUrl() const override;
  std::string JumpLabel(int64_t rank) const override;
  // No banner.
  void LoadEventBanner() override {}
  // The icons, then the two costume pictures into their holders.
  void StartIcons(bool with_own) override;
  int64_t OwnRankingNo() const override;
  // Only window loads show the busy indicator.
  bool ShowsIndicator(LoadKind kind) const override { return kind == LoadKind::Window; }
  // No edge load while the list's own object is hidden.
  bool EdgeAllowed() const override;
  void FillRow(engine::SceneObject* row, const Dict& record,
               const std::string& rank) const override;
  void CreateMyData() override;

 private:
  void SetTeamData();
  engine::ObjRef<engine::SceneObject> _team_data_obj;
};

class RankingTeamBtlManager : public RankingEventManager {
 public:
  static constexpr const char* SCENE_NAME = "ranking_team_btl";
  static constexpr const char* LAYOUT_TEMPLATE = "Prefabs/Ranking/RankingTeamBtl/RankingTeamBtl";
  static constexpr const char* LOAD_KEY = "RankingTeamBtl";
  static constexpr const char* BG_KEY = "load_bg_asset";

 protected:
  const char* LoadKey() const override { return LOAD_KEY; }
  const char* BgKey() const override { return BG_KEY; }
};

}  // namespace Ranking
