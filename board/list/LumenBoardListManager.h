#pragma once

// The board list scene "lumenboard_list": the heroine boards listed now, each a row with its
// title, explanation, released nodes and special items; a tap opens the board. The board sets
// are fetched ("web/lumenboard/get_board_list.php") only when one is missing or the list set
// has run out.
//
// Layout: the template "Prefabs/LumenBoard_list/LumenBoardList", whose root carries this
// component with "_list_root" (the rows' parent), "_text_lumen_point" and "_obj_empty" (shown
// without rows); rows are "Prefabs/LumenBoard_list/LumenBoardUnit" (LumenBoardListUnit).

#include <cstdint>
#include <string>

#include "board/list/LumenBoardListRows.h"
#include "core/scene/CommonManager.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"

class ButtonAction;

namespace engine {
class TextLabel;
}

namespace LumenBoardList {

class LumenBoardListUnit : public engine::Component {
 public:
  void Init(int32_t chara_id, int32_t board_number, int32_t board_type);
  void SetText(const std::string& title, const std::string& lecture, int32_t now, int32_t max);
  // Hidden for an event board or an item id of -1.
  void SetSpecialItem(const std::string& item_name, int32_t item_id, int32_t held, int32_t now,
                      int32_t max);
  void SetNew(bool on);
  int32_t chara_id() const { return _chara_id; }
  int32_t board_number() const { return _board_number; }
  int32_t board_type() const { return _board_type; }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::TextLabel> _text_title;
  engine::ObjRef<engine::TextLabel> _text_lecture;
  engine::ObjRef<engine::TextLabel> _text_item_name;
  engine::ObjRef<engine::TextLabel> _text_release;
  engine::ObjRef<ButtonAction> _button_board;
  engine::ObjRef<engine::SceneObject> _obj_new;
  int32_t _chara_id = 0;
  int32_t _board_number = 0;
  int32_t _board_type = 0;
};

class LumenBoardListManager : public CommonManager {
 public:
  static constexpr const char* SCENE_NAME = "lumenboard_list";
  static constexpr const char* LAYOUT_TEMPLATE = "Prefabs/LumenBoard_list/LumenBoardList";
  static constexpr const char* UNIT_TEMPLATE = "Prefabs/LumenBoard_list/LumenBoardUnit";
  static constexpr const char* GET_LIST_URL = "web/lumenboard/get_board_list.php";
  static constexpr int32_t LUXPT_ID = 0;
  // Rows shown at once, and their spacing.
  static constexpr int32_t SHOWN_ROWS = 4;
  static constexpr float ROW_STEP = 1.25f;

  using CreateListUnitData = Row;

  void InitScene() override;
  bool IsStartSceneOK() override { return _loaded; }
  void StartScene() override;
  void DestoryScene() override;
  void BackButtonFuncSub() override;
  const ListRows& Rows() const { return _rows; }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::Routine DataRoutine();

  engine::ObjRef<engine::SceneObject> _list_root;
  engine::ObjRef<engine::TextLabel> _text_lumen_point;
  engine::ObjRef<engine::SceneObject> _obj_empty;
  ListRows _rows;
  bool _loaded = false;
};

void RegisterLumenBoardListScene();

}  // namespace LumenBoardList
