#pragma once

// The scenario tab of the player hub: a row per costume of the card with its favour stages'
// scenes, then a row per character board of the heroine with released scenes. The user's
// scene records come with "web/scenario/get_data.php", fetched at the first showing and
// whenever NeedLoadData is set (every hub opening, a favour change); otherwise the rows held
// are refreshed. A line's play button plays the scene and comes back to this tab.
//
// Template fields: "_list" (the list placed in the tab, a ScrollControlList: it becomes the
// template of every list built, and is hidden), "_list_camera" (its ScrollControlListCamera),
// "_bar" (the list's scroll bar, optional: bound to each list built).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chara/growth/scenario/ScenarioBoardHooks.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"

class ScrollControlList;
class ScrollControlListBar;
class ScrollControlListCamera;
namespace StdChara {
class CharaDataEx;
}

namespace Chara {

class CharaScenarioUnit;

class CharaScenario : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Chara/CharaDetail/CharaScenario";
  static constexpr const char* GET_DATA_URL = "web/scenario/get_data.php";
  static constexpr float kScrollView = 4.0f;

  ~CharaScenario() override { *_alive = false; }

  static bool NeedLoadData() { return _needLoadData; }
  static void NeedLoadData(bool need) { _needLoadData = need; }

  void Init();
  // Each hub opening fetches the card's records again.
  void OnHubOpen() { _needLoadData = true; }
  void Setup(int32_t man_id);
  void Open();
  void Close();
  void UpdateData();
  // -1: the tab's card.
  void GetData(int32_t man_id);
  bool loaded() const { return _loaded; }

  ScrollControlList* GetList() const { return _list.get(); }
  std::vector<CharaScenarioUnit*> Rows() const;
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  struct Row {
    // The costume key; none for a board row.
    std::optional<std::string> costume;
    engine::ObjRef<CharaScenarioUnit> unit;
  };

  static engine::Routine GetDataCoroutine(engine::ObjRef<CharaScenario> self,
                                          std::shared_ptr<bool> alive, int32_t man_id);
  void ReadBoardHeaders(const Dict& response, std::vector<std::string>& ids);
  void ReadBoardData(int32_t chara_id);
  void BuildList(const StdChara::CharaDataEx& card);
  // A new row under the list, its top `top` below the list's.
  CharaScenarioUnit* MakeRow(float top);

  static inline bool _needLoadData = true;
  engine::ObjRef<ScrollControlList> _list;
  engine::ObjRef<ScrollControlListCamera> _list_camera;
  // The pattern's bar, handed on to every list built (none when the pattern has none).
  engine::ObjRef<ScrollControlListBar> _bar;
  engine::ObjRef<engine::SceneObject> _listObjBase;
  std::vector<Row> _list_data;
  std::optional<std::map<int32_t, ScenarioBoardHeader>> _board_header_data;
  std::optional<std::map<int32_t, std::string>> _board_data;
  int32_t _man_id = -1;
  bool _loaded = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Chara
