/*
 * Supplies two pieces of the selection scene: rows of cast icons and the window with a heroine's
 * picture, data and profile. The rows are filled from pose and costume keys and pass a tapped
 * heroine's id to their owner. The window is created hidden by Init, filled by SetChara once the
 * pictures are loaded, shown by ShowWindow and emptied of its assets by CloseWindow. Callers
 * follow the two asynchronous steps through their end flags, so Init has to be finished before
 * SetChara is called.
 */
#include "story/select/CharaWidgets.h"

#include "assets/load/GameAssetMgr.h"
#include "navi/portrait/CharaBase.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "core/stores/CharaProfData.h"
#include "data/charamaster/CharaDataM.h"
#include "engine/gui/ScrollView.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "story/select/ScenarioSelect2Manager.h"
#include "story/select/SelectParts.h"
#include "ui/control/ButtonAction2.h"

namespace Scenario2 {

namespace {

// A heroine without a master row gets an empty name.
std::string MasterName(int32_t chara) {
  const auto master = GameLib::GameMgr::GetCharaDataM(chara);
  return master ? master->_name : std::string();
}

}  // namespace

// --- cast rows ---------------------------------------------------------------------------------

void CharaListElem::Init(engine::SceneObject* obj, CharaListElemInterface* interfaceObj) {
  _mainObject = obj;
  _interfaceObj = interfaceObj;
  if (ButtonAction2* button = obj ? obj->GetComponent<ButtonAction2>() : nullptr)
    button->AddActionFunction([this] {
      // The id is read at the time of the tap, so a row that has been given other data reports the
      // heroine it shows now.
      if (_interfaceObj) _interfaceObj->OnClickIcon(_charaPoseCostume._charaId);
    });
}

void CharaListElem::SetChara(const StdChara::CharaPoseCostume& key) {
  _charaPoseCostume = key;
  parts::ShowCharaIcon(parts::Find(_mainObject.get(), "_charaIcon"), key._charaId, key._pose,
                       key._costume);
  parts::SetText(_mainObject.get(), "_dyText_charaName", MasterName(key._charaId));
}

void CharaListElem::SetVisible(bool visible) {
  engine::SetShown(_mainObject.get(), visible);
}

void CharaListElemRow::InitListSceneObject(engine::SceneObject* obj) {
  for (std::size_t i = 0; i < _list.size(); ++i)
    _list[i].Init(parts::Find(obj, "charaIcon" + std::to_string(i + 1)), this);
}

void CharaListElemRow::SetListElemData(engine::SceneObject* /*obj*/, const std::any& data) {
  // Data of another type gives null here and hides every icon; otherwise the icons past the end of
  // the line are hidden, so that a short last line shows none of the previous content.
  const auto* line = std::any_cast<CharaListLineData>(&data);
  for (std::size_t i = 0; i < _list.size(); ++i) {
    const bool has = line && i < line->_dataList.size();
    if (has) _list[i].SetChara(line->_dataList[i]);
    _list[i].SetVisible(has);
  }
}

void CharaListElemRow::OnClickIcon(int32_t charaId) {
  if (_interfaceObj) _interfaceObj->OnClickIcon(charaId);
}

std::vector<CharaListLineData> MakeCastLines(const std::vector<std::string>& keys) {
  std::vector<CharaListLineData> lines;
  // Needed because the last line is stored without a check below: no keys must give no lines, not
  // one empty line.
  if (keys.empty()) return lines;
  CharaListLineData line;
  for (const std::string& key : keys) {
    // A full line is stored only when another key follows, so exactly LINE_OBJECT_NUM keys make
    // one line and one key more makes a second line with a single entry.
    if (line._dataList.size() == CharaListElemRow::LINE_OBJECT_NUM) {
      lines.push_back(std::move(line));
      line = CharaListLineData();
    }
    line._dataList.push_back(StdChara::GetCharaPoseCostume(key));
  }
  lines.push_back(std::move(line));
  return lines;
}

// --- the info window ---------------------------------------------------------------------------

engine::SceneObject* CharaInfoWindow::Dialog() const {
  return parts::Find(_mainObject.get(), "Canvas_content/scaler/window_dialog");
}

void CharaInfoWindow::Init(engine::SceneObject* parent) {
  // Only the first call counts, including its parent. If the routine can't be started the set-up
  // is reported as ended, so that nobody waits for it in vain.
  if (_isInitStarted) return;
  _isInitStarted = true;
  if (!parts::RunPersistent(InitRoutine(weak_from_this(), parent))) _isInitEnd = true;
}

engine::Routine CharaInfoWindow::InitRoutine(std::weak_ptr<CharaInfoWindow> weak,
                                             engine::SceneObject* parent) {
  const auto op = engine::InstantiateAsync(WINDOW_TEMPLATE, parent);
  while (!op->isDone()) co_await engine::NextFrame{};
  const auto self = weak.lock();
  if (!self) co_return;
  self->_mainObject = op->result();
  engine::SceneObject* dialog = self->Dialog();
  if (engine::SceneObject* base = parts::Find(dialog, "charaBase"))
    self->_charaBase = base->GetComponent<CharaBase>();
  // The button actions hold the window weakly, because a strong pointer kept by the window's own
  // buttons could keep it alive.
  const std::weak_ptr<CharaInfoWindow> me = self;
  const auto wire = [&](const char* path, void (CharaInfoWindow::*action)()) {
    if (ButtonAction2* button = parts::Button(dialog, path))
      button->AddActionFunction([me, action] {
        if (const auto window = me.lock()) ((*window).*action)();
      });
  };
  wire("window_close/btn_close", &CharaInfoWindow::CloseWindow);
  wire("grp_button/btn_charaDetail", &CharaInfoWindow::ShowCharaBaseInfo);
  wire("grp_button/btn_charaProfile", &CharaInfoWindow::ShowCharaProfile);
  engine::SetShown(self->_mainObject.get(), false);
  // The portrait stays hidden and disabled until SetCharaRoutine has a heroine for it.
  if (self->_charaBase) {
    engine::SetShown(self->_charaBase->gameObject(), false);
    self->_charaBase->SetEnabled(false);
  }
  self->_isInitEnd = true;
}

void CharaInfoWindow::SetChara(int32_t charaId) {
  // Cleared before the routine starts, so a caller polling the flag can't take the previous
  // heroine's end for this one's.
  _isEndSetChara = false;
  if (!parts::RunPersistent(SetCharaRoutine(weak_from_this(), charaId))) _isEndSetChara = true;
}

// Requests the profile and the pictures together, waits for the pictures, and then fills the
// window and opens its first page. The window itself is locked only after the waits, so it may be
// destroyed in the meantime.
engine::Routine CharaInfoWindow::SetCharaRoutine(std::weak_ptr<CharaInfoWindow> weak,
                                                 int32_t charaId) {
  const auto mgr = GameLib::GameMgr::GetInstance();
  const auto assets = GameLib::GameAssetMgr::GetInstance();
  const char* key = ScenarioSelect2Manager::WINDOW_LOAD_KEY;
  mgr->ReadCharaProfDataRequest(charaId);
  assets->StartLoadAsset_Chara(mgr->GetSystemScenebehaviour(), charaId, 0, 0, key);
  // When the group is already loaded, the indicator and both waits are skipped and the window is
  // filled at once.
  if (!assets->IsEndLoadAsset(key)) {
    GameLib::GameMgr::ShowIndicator(true);
    while (!assets->IsEndLoadAsset(key)) co_await engine::NextFrame{};
    // The profile is read in the request's first step; a heroine without a row is not waited
    // for (her fields stay empty).
    co_await engine::NextFrame{};
    // Switched off before the window is checked, since an early return below would otherwise leave
    // the indicator on the screen.
    GameLib::GameMgr::ShowIndicator(false);
  }
  const auto self = weak.lock();
  if (!self) co_return;
  self->SetData(charaId);
  self->ShowCharaBaseInfo();
  if (self->_charaBase) {
    self->_charaBase->SetEnabled(true);
    engine::SetShown(self->_charaBase->gameObject(), true);
  }
  self->_isEndSetChara = true;
}

void CharaInfoWindow::SetData(int32_t charaId) {
  engine::SceneObject* dialog = Dialog();
  parts::SetText(dialog, "title/_dyText_charaName", MasterName(charaId));
  if (_charaBase) {
    const auto basic = static_cast<int32_t>(StdChara::FACE::BASIC);
    // The portrait is first set to -1 and its sprite cache emptied, because CloseWindow releases
    // the group the pictures were loaded under and sprites kept from an earlier heroine must not
    // be used again.
    _charaBase->Init(-1, basic);
    _charaBase->ClearSpriteCache();
    _charaBase->Init(charaId, basic);
  }
  const GameLib::CharaProfData* found = GameLib::GameMgr::GetInstance()->GetCharaProfData(charaId);
  // Falls back to an empty profile, so a heroine without one clears the texts of the heroine shown
  // before. The table below points into this local copy, which has to outlive the loop.
  const GameLib::CharaProfData prof = found ? *found : GameLib::CharaProfData();
  engine::SceneObject* detail = parts::Find(dialog, "grp_CharaDetail");
  const std::pair<const char*, const std::string*> rows[] = {
      {"NickName/_dyText_NickName", &prof._nickname},
      {"Height/_dyText_Height", &prof._hight},
      {"Weight/_dyText_Weight", &prof._weight},
      {"3Size/_dyText_3Size", &prof._size},
      {"BirthDay/_dyText_BirthDay", &prof._birthday},
      {"BloodType/_dyText_BloodType", &prof._blood},
      {"Birthplace/_dyText_Birthplace", &prof._birthplace},
      {"Hobby/_dyText_Hobby", &prof._hobby},
      {"Voice/_dyText_Voice", &prof._voice_actor},
  };
  for (const auto& [path, text] : rows) parts::SetText(detail, path, *text);
  engine::SceneObject* profile = parts::Find(dialog, "grp_Profile");
  parts::SetText(profile, "ScrollView/Viewport/Text", prof._comment);
  engine::SceneObject* view = parts::Find(profile, "ScrollView");
  // Returns the comment to its top, as it may have been scrolled down for the previous heroine.
  if (auto* scroll = view ? view->GetComponent<engine::ScrollView>() : nullptr)
    scroll->SetVerticalNormalizedPosition(1.0f);
}

// Each tab has a plain button and an active picture, of which one is shown at a time. With detail
// true the detail page and its active picture appear, and the only plain button left to tap is the
// one for the profile.
void CharaInfoWindow::ShowPage(bool detail) {
  engine::SceneObject* dialog = Dialog();
  parts::Show(dialog, "grp_CharaDetail", detail);
  parts::Show(dialog, "grp_Profile", !detail);
  parts::Show(dialog, "grp_button/btn_charaDetail_active", detail);
  parts::Show(dialog, "grp_button/btn_charaDetail", !detail);
  parts::Show(dialog, "grp_button/btn_charaProfile", detail);
  parts::Show(dialog, "grp_button/btn_charaProfile_active", !detail);
}

void CharaInfoWindow::ShowCharaBaseInfo() {
  ShowPage(true);
}

void CharaInfoWindow::ShowCharaProfile() {
  ShowPage(false);
}

// Only makes the window visible; its content comes from SetChara, whose end flag should be awaited
// first.
void CharaInfoWindow::ShowWindow() {
  engine::SetShown(_mainObject.get(), true);
}

void CharaInfoWindow::CloseWindow() {
  engine::SetShown(_mainObject.get(), false);
  // The portrait is hidden and disabled before the group that holds its pictures is released. The
  // next SetChara has to load them again, even for the same heroine.
  if (_charaBase) {
    engine::SetShown(_charaBase->gameObject(), false);
    _charaBase->SetEnabled(false);
  }
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(ScenarioSelect2Manager::WINDOW_LOAD_KEY);
}

}  // namespace Scenario2
