#pragma once

// Heroine widgets of the selection scene that the event detail uses: the cast rows (six
// heroine icons to a row, a tap passes the heroine on) and the heroine info window (portrait,
// profile table and introduction on two pages). The window reads the profile on request and
// loads the standing picture under "scenarioCharaWndLoadKey"; a heroine without a profile row
// is shown with empty fields once the picture has loaded.
//
// Layouts: the cast row "Prefabs/ScenarioSelect2/CharaListElemLine" ("charaIcon1" to
// "charaIcon6", each with "_charaIcon", "_dyText_charaName" and a button) and the window
// "Prefabs/ScenarioSelect2/windowCharaInfo" (under "Canvas_content/scaler/window_dialog":
// "charaBase", "grp_CharaDetail", "grp_Profile", "title/_dyText_charaName",
// "window_close/btn_close", "grp_button" with the four tab buttons).

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/chara/CharaKeys.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "ui/list/canvas/CustomScroll.h"

class CharaBase;

namespace Scenario2 {

struct CharaListLineData {
  std::vector<StdChara::CharaPoseCostume> _dataList;
};

class CharaListElem {
 public:
  class CharaListElemInterface {
   public:
    virtual ~CharaListElemInterface() = default;
    virtual void OnClickIcon(int32_t charaId) = 0;
  };
  void Init(engine::SceneObject* obj, CharaListElemInterface* interfaceObj);
  void SetChara(const StdChara::CharaPoseCostume& key);
  void SetVisible(bool visible);

 private:
  engine::ObjRef<engine::SceneObject> _mainObject;
  CharaListElemInterface* _interfaceObj = nullptr;
  StdChara::CharaPoseCostume _charaPoseCostume;
};

class CharaListElemRow : public CustomScroll::ListElementClass,
                         public CharaListElem::CharaListElemInterface {
 public:
  static constexpr const char* ROW_TEMPLATE = "Prefabs/ScenarioSelect2/CharaListElemLine";
  static constexpr std::size_t LINE_OBJECT_NUM = 6;
  using CharaListElemLineInterface = CharaListElem::CharaListElemInterface;

  explicit CharaListElemRow(CharaListElemLineInterface* interfaceObj)
      : _interfaceObj(interfaceObj) {}
  void InitListSceneObject(engine::SceneObject* obj) override;
  void SetListElemData(engine::SceneObject* obj, const std::any& data) override;
  void OnClickIcon(int32_t charaId) override;

 private:
  CharaListElemLineInterface* _interfaceObj;
  std::array<CharaListElem, LINE_OBJECT_NUM> _list;
};

// Rows of at most six keys from the category's eight-digit cast keys, in order.
std::vector<CharaListLineData> MakeCastLines(const std::vector<std::string>& keys);

class CharaInfoWindow : public std::enable_shared_from_this<CharaInfoWindow> {
 public:
  static constexpr const char* WINDOW_TEMPLATE = "Prefabs/ScenarioSelect2/windowCharaInfo";

  // Call order: Init, wait IsInitEnd, SetChara, wait IsEndSetChara, ShowWindow.
  void Init(engine::SceneObject* parent);
  bool IsInitEnd() const { return _isInitEnd; }
  void SetChara(int32_t charaId);
  bool IsEndSetChara() const { return _isEndSetChara; }
  void SetData(int32_t charaId);
  void ShowCharaBaseInfo();
  void ShowCharaProfile();
  void ShowWindow();
  void CloseWindow();
  engine::SceneObject* MainObject() const { return _mainObject.get(); }

 private:
  static engine::Routine InitRoutine(std::weak_ptr<CharaInfoWindow> weak,
                                     engine::SceneObject* parent);
  static engine::Routine SetCharaRoutine(std::weak_ptr<CharaInfoWindow> weak, int32_t charaId);
  void ShowPage(bool detail);
  engine::SceneObject* Dialog() const;

  engine::ObjRef<engine::SceneObject> _mainObject;
  engine::ObjRef<CharaBase> _charaBase;
  bool _isInitStarted = false;
  bool _isInitEnd = false;
  bool _isEndSetChara = false;
};

}  // namespace Scenario2
