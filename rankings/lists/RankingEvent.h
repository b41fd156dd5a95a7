// The paged ranking lists "ranking_event" (event points, one event at a time) and
// "ranking_winpoint" (win points, one period at a time). The list holds a window of about 20
// records and loads the next or previous window when pulled past its bottom or top; the own
// record sits in a fixed row; buttons jump to the top, the own rank and ranks the server names;
// two arrows walk the events (periods); the footer shows the period.
#pragma once

// Template properties (objects by path): "_scroll_list" (ScrollControlList), "_parent", "_bar"
// (ScrollControlListBar), "_my_data", "_no_my_data_text", "_ranking_name" (TextUnit, event
// only), "_no_data_obj", "_btn_next_event", "_btn_prev_event", "_btn_jump_top", "_btn_jump_own"
// (ButtonAction), "_no_jump_own", "_btn_jump_rank" (ButtonActions, each with a child
// "_dytext_ranking"), "_btn_html" (HelpButtonAction), "_event_logo_ary" (sprite objects, event
// only), "_month_obj" (RankingPrefabChange list, win-point only).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/scene/CommonManager.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"
#include "rankings/lists/RankingWindow.h"

class ButtonAction;
namespace help {
class HelpButtonAction;
}
class HttpLoader;
class ScrollControl;
class ScrollControlList;
class ScrollControlListBar;
class TextUnit;

namespace Ranking {

class RankingPrefabChange;

// What one load sends: the fields by kind.
enum class LoadKind { Initial, Window, Jump, Change };

class RankingEvent : public engine::Component {
 public:
  static constexpr const char* REQUEST_KEY = "get_ranking_event_init";
  static constexpr const char* REQUEST_PATH = "web/ranking_event/get_ranking_event_init.php";
  // The event to open with; -1 lets the server choose. Set by the league hub before it loads
  // "ranking_event"; the first load sends it and puts it back.
  static int32_t _get_init_event_id;

  void InitStart(const std::string& load_key);
  void Update() override;

  bool isCompleteLoadSprite() const;
  bool IsLoading() const { return !_is_success; }
  // Ignored outside the events.
  void ChangeEvent(int32_t index);
  void ChangeNextEvent() { ChangeEvent(_now_event_ids_no + 1); }
  void ChangePrevEvent() { ChangeEvent(_now_event_ids_no - 1); }
  void ChangeButtonState();
  void JumpTop();
  void JumpOwn();
  void JumpRank(int64_t rank);
  // The edge step: loads the next or previous window when the list is pulled past its edge.
  void ScrollLoad();

  // The fields a load sends (exposed for the tests).
  virtual Dict RequestFields(LoadKind kind, int64_t offset, int32_t is_own) const;

  const Dict& RankingData() const { return _ranking_data; }
  const RankingWindow& Window() const { return _window; }
  RankingWindow& Window() { return _window; }
  int32_t EventIndex() const { return _now_event_ids_no; }
  const std::vector<int32_t>& EventIds() const { return _event_ids; }
  const std::vector<engine::ObjRef<engine::SceneObject>>& Rows() const { return _scroll_obj; }
  bool CanScroll() const { return _can_scroll; }

  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<ScrollControlList> _scroll_list;
  engine::ObjRef<engine::SceneObject> _parent;
  engine::ObjRef<ScrollControlListBar> _bar;
  engine::ObjRef<engine::SceneObject> _my_data;
  engine::ObjRef<engine::SceneObject> _no_my_data_text;
  engine::ObjRef<TextUnit> _ranking_name;
  engine::ObjRef<engine::SceneObject> _no_data_obj;
  engine::ObjRef<ButtonAction> _btn_next_event;
  engine::ObjRef<ButtonAction> _btn_prev_event;
  engine::ObjRef<ButtonAction> _btn_jump_top;
  engine::ObjRef<ButtonAction> _btn_jump_own;
  engine::ObjRef<engine::SceneObject> _no_jump_own;
  std::vector<engine::ObjRef<ButtonAction>> _btn_jump_rank;
  engine::ObjRef<help::HelpButtonAction> _btn_html;
  std::vector<engine::ObjRef<engine::SceneObject>> _event_logo_ary;
  std::vector<engine::ObjRef<RankingPrefabChange>> _month_obj;

 protected:
  // What differs between the event and the win-point ranking.
  virtual const char* RequestKey() const { return REQUEST_KEY; }
  virtual const char* RequestPath() const { return REQUEST_PATH; }
  virtual const char* RowTemplate() const;
  virtual const char* ScoreKey() const { return "point"; }
  virtual bool MenuAtStart() const { return false; }
  // Loads under the busy indicator: window and change loads.
  virtual bool ShowsIndicator(LoadKind kind) const {
    return kind == LoadKind::Window || kind == LoadKind::Change;
  }
  // The edge test may pass (the team battle's waits while its list is hidden).
  virtual bool EdgeAllowed() const { return true; }
  // The own record's map with "ranking_no" and the score, or none.
  virtual const Dict* OwnRecord() const;
  // "my_data" enables the own-rank button.
  bool HasMyData() const;
  virtual void ReadArrowIds(bool first);
  // The name of the id the arrows walk, in the fields "<name>_id" and the answer's "<name>_ids"
  // and "now_<name>_ids_no".
  virtual const char* IdName() const { return "event"; }
  // The first load names the id asked for from outside (`_get_init_event_id`).
  virtual bool NamesInitialId() const { return true; }
  // Loads after the first say "is_init" 0.
  virtual bool MarksLaterLoads() const { return false; }
  virtual int32_t ShownId() const;
  virtual void ShowHeading();
  struct Period {
    std::optional<DateTime> start, end;
  };
  // The answer's "date": "start_time" and "end_time", each none when missing or unreadable.
  Period ReadPeriod() const;
  virtual std::string DetailUrl() const;
  virtual std::string JumpLabel(int64_t rank) const;
  virtual void OnJumpPressed(int64_t rank);
  virtual void LoadEventBanner();
  virtual bool WindowIconsOfOwn() const { return false; }
  // The rank the own-rank placement labels the own record with.
  virtual int64_t OwnRankingNo() const;
  // Fills one list row from its record.
  virtual void FillRow(engine::SceneObject* row, const Dict& record, const std::string& rank) const;
  virtual void CreateMyData();
  // The own-rank button by "my_data", and the own row shown or its "no data" text: the row's
  // object when shown.
  engine::SceneObject* ShowOwnRow(bool shown);

  void StartLoad(LoadKind kind, int64_t offset, int32_t is_own);
  engine::Routine LoadRoutine(LoadKind kind, std::shared_ptr<HttpLoader> loader);
  // The heroine icons of the records (and of the own record when `with_own`).
  virtual void StartIcons(bool with_own);
  void InitCreate();
  void CreateRanking();
  void SetupJumpButtons();
  void ShowWindowRows();

  RankingWindow _window;
  Dict _ranking_data;
  bool _is_success = false;
  bool _can_scroll = false;
  std::vector<int32_t> _event_ids;
  int32_t _now_event_ids_no = 0;
  int32_t _is_own = 0;
  float _first_record_pos_y = 0.0f;
  float _scroll_rate = 0.0f;
  float _before_scroll_rate = 0.0f;
  std::string _loadKey;
  std::vector<engine::ObjRef<engine::SceneObject>> _scroll_obj;
  engine::ObjRef<engine::SceneObject> _my_record;
  engine::ObjRef<engine::SceneObject> _my_record_icon;
  bool _back_set = false;
};

class RankingWinpoint : public RankingEvent {
 public:
  static constexpr const char* REQUEST_KEY = "get_ranking_winpoint_init";
  static constexpr const char* REQUEST_PATH = "web/ranking_winpoint/get_ranking_winpoint_init.php";

  // Always the offset, the shown period (-1 before the first answer) and the own flag.
  Dict RequestFields(LoadKind kind, int64_t offset, int32_t is_own) const override;

 protected:
  const char* RequestKey() const override { return REQUEST_KEY; }
  const char* RequestPath() const override { return REQUEST_PATH; }
  const char* RowTemplate() const override;
  const char* ScoreKey() const override { return "win_point"; }
  bool MenuAtStart() const override { return true; }
  // Every load, the first one included.
  bool ShowsIndicator(LoadKind kind) const override { return kind != LoadKind::Jump; }
  const Dict* OwnRecord() const override;
  void ReadArrowIds(bool first) override;
  void ShowHeading() override;
  std::string DetailUrl() const override;
  std::string JumpLabel(int64_t rank) const override;
  void OnJumpPressed(int64_t rank) override;
  void LoadEventBanner() override {}
  bool WindowIconsOfOwn() const override { return true; }
};

// The scene managers: they find their list on the parent of their own object.
class RankingEventManager : public CommonManager {
 public:
  static constexpr const char* SCENE_NAME = "ranking_event";
  static constexpr const char* LAYOUT_TEMPLATE = "Prefabs/Ranking/RankingEvent/RankingEvent";
  static constexpr const char* LOAD_KEY = "RankingEvent";

  void InitScene() override;
  bool IsStartSceneOK() override;
  void StartScene() override;
  void DestoryScene() override;
  void Preparation() override {}
  void BackButtonFuncSub() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  RankingEvent* List() const { return _ranking_event.get(); }

  std::vector<std::string> _load_se{"se_0008"};
  engine::ObjRef<ScrollControl> _scroll_camera;

 protected:
  virtual const char* LoadKey() const { return LOAD_KEY; }
  // The control key of the scene's background assets.
  virtual const char* BgKey() const { return LoadKey(); }
  engine::ObjRef<RankingEvent> _ranking_event;
};

class RankingWinpointManager : public RankingEventManager {
 public:
  static constexpr const char* SCENE_NAME = "ranking_winpoint";
  static constexpr const char* LAYOUT_TEMPLATE = "Prefabs/Ranking/RankingWinpoint/RankingWinpoint";
  static constexpr const char* LOAD_KEY = "RankingWinpoint";

 protected:
  const char* LoadKey() const override { return LOAD_KEY; }
};

void RegisterRankingListScenes();

}  // namespace Ranking
