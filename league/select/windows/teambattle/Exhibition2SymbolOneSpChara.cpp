// The team battle's special-heroine dialogs of a symbol: the list of the user's side (name,
// outfit, level when owned, bonus) and one heroine's detail (rarity, level, parameters).

#include <string>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaMasterData.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/league/common/CharaSpDataM_IF.h"
#include "display/text/TextUnit.h"
#include "display/widget/RarityEmblem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "league/select/Main_League2Select.h"
#include "league/select/windows/exhibition/Exhibition2SymbolOne.h"
#include "league/select/windows/exhibition/SubWnd_ExhibitionSelect.h"
#include "league/select/windows/teambattle/SpCharaRowTexts.h"
#include "team/widget/PresetName.h"
#include "team/widget/PresetParam.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"

namespace League2Select {

namespace {

constexpr const char* kListPath = "LeagueSpCharaDlg/LeagueSpCharaList";
constexpr const char* kDetailPath = "LeagueSpCharaDlg/LeagueSpCharaDetailDlg";
constexpr const char* kRowTemplate = "Items/LeagueSpCharaNode";
constexpr float kRowHeight = 0.9f;

void SetText(engine::SceneObject* root, std::string_view path, const std::string& text,
             std::optional<engine::Color> color = std::nullopt) {
  engine::SceneObject* obj = root ? root->Find(path) : nullptr;
  TextUnit* unit = obj ? obj->GetComponent<TextUnit>() : nullptr;
  if (!unit) return;
  unit->SetText(text);
  if (color) unit->SetColor(*color);
}

void Show(engine::SceneObject* root, std::string_view path, bool show) {
  if (engine::SceneObject* obj = root ? root->Find(path) : nullptr) obj->SetActive(show);
}

void OnTap(engine::SceneObject* obj, std::function<void()> action) {
  if (obj) obj->GetOrAddComponent<ButtonAction>()->SetActionFunction(std::move(action));
}

std::string AppearanceName(const CharaSpDataM_IF& row) {
  const auto appearance = GameLib::GameMgr::GetCharaAppearanceDataM(
      row.GetCharaId(), row.GetPoseId(), row.GetCostumeId());
  return appearance ? appearance->_name : std::string();
}

}  // namespace

BackButtonAction Exhibition2SymbolOne::SpCharaListClose() {
  return {this, "CloseSpCharaDialog", [this] { CloseSpCharaDialog(); }};
}

BackButtonAction Exhibition2SymbolOne::SpCharaDetailClose() {
  return {this, "CloseDetailWindow", [this] { CloseDetailWindow(); }};
}

void Exhibition2SymbolOne::tmp_StartupSpCharaListDlg_TeamBtl() {
  _sp_chara_list_obj = _root->gameObject()->Find(kListPath);
  engine::SceneObject* list =
      _sp_chara_list_obj ? _sp_chara_list_obj->Find("Tab1/Window/List/List") : nullptr;
  if (!list) return;
  list->DestroyChildren();
  const BackButtonAction close = SpCharaListClose();
  OnTap(_sp_chara_list_obj->Find("close"),
        [close] { BackButtonInterfaceClass::InvokeBackButtonFunc(close); });
  engine::SceneObject* row_template = _root->gameObject()->Find(kRowTemplate);
  if (!row_template) return;
  GameLib::GameMgr* mgr = GameLib::GameMgr::GetInstance().get();
  int32_t index = 0;
  for (const auto& row : _chara_sp_data_list) {
    if (!row) continue;
    const auto master = GameLib::GameMgr::GetCharaMasterData(row->GetCharaId());
    const auto card = mgr ? mgr->GetCharaData_fromCharaId(row->GetCharaId()) : nullptr;
    engine::SceneObject* node = engine::Instantiate(row_template, list);
    node->SetLocalPosition({0.0f, -kRowHeight * static_cast<float>(index++), 0.0f});
    tmp_SetupSpCharaListNode(node, row, master, card);
    node->SetActive(true);
  }
}

void Exhibition2SymbolOne::tmp_SetupSpCharaListNode(
    engine::SceneObject* node_obj, const std::shared_ptr<CharaSpDataM_IF>& chara_sp_data_m,
    const std::shared_ptr<const GameLib::CharaMasterData>& chara_data_m,
    const std::shared_ptr<StdChara::CharaDataEx>& chara_data_ex) {
  if (!chara_data_m) return;
  engine::SceneObject* texts = node_obj->Find("chara_name_set/texts");
  SetText(texts, "_dytext_name", chara_data_m->_name.value_or(""));
  SetText(texts, "_dytext_furigana", chara_data_m->_furigana.value_or(""));
  if (chara_sp_data_m->IsGeneralPoseCostumeId()) {
    SetText(texts, "_dytext_costume", "ALL", engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
  } else {
    SetText(texts, "_dytext_costume", AppearanceName(*chara_sp_data_m),
            engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
  }
  const bool is_get = chara_sp_data_m->IsCalcUserGet(chara_data_ex.get());
  Show(texts, "lv", is_get);
  Show(texts, "text_not_get", !is_get);
  if (is_get) SetText(texts, "lv/_dytext_lv", std::to_string(chara_data_ex->_lv));
  const int32_t rarity = is_get ? chara_data_ex->_rarity : chara_data_m->_rarity;
  tmp_SetupSpCharaListNode_PointVal(node_obj, *chara_sp_data_m,
                                    chara_sp_data_m->GetBonusVal(rarity, 1.0f), is_get);
  OnTap(node_obj->FindDeep("btn_detail"), [this, chara_sp_data_m, chara_data_m, chara_data_ex] {
    SetDetailDlg(chara_sp_data_m, chara_data_m, chara_data_ex);
  });
}

void Exhibition2SymbolOne::tmp_SetupSpCharaListNode_PointVal(engine::SceneObject* node_obj,
                                                             const CharaSpDataM_IF& chara_sp_data_m,
                                                             int32_t bonus_val, bool is_get) {
  const SpCharaBonusTexts texts = GetSpCharaBonusTexts(chara_sp_data_m, bonus_val, is_get);
  engine::SceneObject* bonus = node_obj->Find("chara_name_set/texts/bonus");
  SetText(bonus, "_dytext_Pt_name", texts.pt_name);
  SetText(bonus, "_text_bonus", texts.bonus);
  SetText(bonus, "text_Pt", texts.unit);
}

void Exhibition2SymbolOne::OpenSpCharaDialog() {
  if (!_sp_chara_list_obj) return;
  BackButtonInterfaceClass::RegisterBackButtonFunc(SpCharaListClose());
  _sp_chara_list_obj->SetActive(true);
  if (_sub_wnd) _sub_wnd->gameObject()->SetActive(false);
}

void Exhibition2SymbolOne::CloseSpCharaDialog() {
  if (_sp_chara_list_obj) _sp_chara_list_obj->SetActive(false);
  if (_sub_wnd) _sub_wnd->gameObject()->SetActive(true);
}

void Exhibition2SymbolOne::SetDetailDlg(
    const std::shared_ptr<CharaSpDataM_IF>& chara_sp_data_m,
    const std::shared_ptr<const GameLib::CharaMasterData>& chara_data_m,
    const std::shared_ptr<StdChara::CharaDataEx>& chara_data_ex) {
  engine::SceneObject* dialog = _root->gameObject()->Find(kDetailPath);
  engine::SceneObject* content = dialog ? dialog->Find("Confirm/StatusAndOwnerInfo") : nullptr;
  if (!content || !chara_data_m) return;
  DeleteCharaSpInfoImg();
  const bool general = chara_sp_data_m->IsGeneralPoseCostumeId();
  _sp_chara_portrait = _root->StartRoutine(SetDetailWindowCharaImg(
      dialog, chara_sp_data_m->GetCharaId(), general ? 0 : chara_sp_data_m->GetPoseId(),
      general ? 0 : chara_sp_data_m->GetCostumeId()));
  engine::SceneObject* name_set = content->Find("CharaStatus/chara_name_set");
  PresetName* name = name_set ? name_set->GetOrAddComponent<PresetName>() : nullptr;
  if (name) {
    name->SetName(chara_data_m->_name.value_or(""));
    name->SetFurigana(chara_data_m->_furigana.value_or(""));
  }
  SetText(content, "Cloth/_dytext_skill_name", general ? "ALL" : AppearanceName(*chara_sp_data_m));
  const bool is_get = chara_sp_data_m->IsCalcUserGet(chara_data_ex.get());
  engine::SceneObject* emblem = content->Find("CharaStatus/rarity_emblem");
  if (RarityEmblem* rarity = emblem ? emblem->GetOrAddComponent<RarityEmblem>() : nullptr) {
    rarity->SetRarity(is_get ? chara_data_ex->_rarity : chara_data_m->_rarity);
  }
  if (name) {
    name->SetEnableLv(is_get);
    if (is_get) name->SetLvExp(chara_data_ex->_exp, chara_data_ex->_lv, chara_data_ex->_max_lv);
  }
  engine::SceneObject* status = content->Find("CharaStatus/status");
  if (PresetParam* param = status ? status->GetOrAddComponent<PresetParam>() : nullptr) {
    if (is_get) {
      param->SetParam(*chara_data_ex, false, false, -1);
    } else {
      param->SetParam_Unknown();
    }
  }
  const BackButtonAction close = SpCharaDetailClose();
  OnTap(dialog->FindDeep("Close"),
        [close] { BackButtonInterfaceClass::InvokeBackButtonFunc(close); });
  BackButtonInterfaceClass::RegisterBackButtonFunc(close);
  content->SetActive(true);
  dialog->SetActive(true);
}

engine::Routine Exhibition2SymbolOne::SetDetailWindowCharaImg(engine::SceneObject* dialog,
                                                              int32_t chara_id, int32_t pose,
                                                              int32_t costume) {
  engine::SceneObject* portrait = dialog->Find("Confirm/NaviChara");
  if (portrait) portrait->SetActive(false);
  GameLib::GameAssetMgr* assets = GameLib::GameAssetMgr::GetInstance().get();
  assets->StartLoadAsset_Chara(_root, chara_id, pose, costume, ASSET_CTRL_KEY2);
  while (!assets->IsEndLoadAsset(ASSET_CTRL_KEY2)) co_await engine::NextFrame{};
  if (portrait) portrait->SetActive(true);
  _sp_chara_portrait = {};
}

void Exhibition2SymbolOne::DeleteCharaSpInfoImg() {
  _sp_chara_portrait.Stop();
  _sp_chara_portrait = {};
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(ASSET_CTRL_KEY2);
}

void Exhibition2SymbolOne::CloseDetailWindow() {
  if (engine::SceneObject* dialog = _root->gameObject()->Find(kDetailPath)) {
    dialog->SetActive(false);
  }
  gameObject()->SetActive(true);
}

}  // namespace League2Select
