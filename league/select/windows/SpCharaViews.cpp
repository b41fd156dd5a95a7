/*
 * Builds the list of special heroines with their bonuses and fills the detail dialog that a row's
 * button opens. The free functions keep no state of their own; SpCharaDialogs joins them and holds
 * the handle of the running portrait load. A row's button leads to SetDetailDlg, while
 * FillDetailDlg writes the texts at once and leaves the portrait to a routine that waits for its
 * assets. Before a new portrait load starts, the previous one is stopped and its assets are
 * released, since both use the same key.
 */
#include "league/select/windows/SpCharaViews.h"

#include <optional>
#include <string>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaMasterData.h"
#include "data/chara/StdChara.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/league/common/CharaSpDataM_IF.h"
#include "display/text/TextUnit.h"
#include "display/widget/RarityEmblem.h"
#include "engine/io/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "league/select/windows/OwnerListRows.h"
#include "league/select/windows/teambattle/SpCharaRowTexts.h"
#include "navi/navi/NaviChara.h"
#include "team/widget/PresetName.h"
#include "team/widget/PresetParam.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListBar.h"

namespace League2Select {
namespace {

// A missing root, node or text unit is passed over silently, so layouts without some of these
// texts can use the same fill functions. Without a color the text keeps the one it has.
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

std::string AppearanceName(const CharaSpDataM_IF& row) {
  const auto appearance = GameLib::GameMgr::GetCharaAppearanceDataM(
      row.GetCharaId(), row.GetPoseId(), row.GetCostumeId());
  return appearance ? appearance->_name : std::string();
}

}  // namespace

// Null means that the dialog lacks its list; without a row template the list comes back bound but
// empty. Null rows are skipped and the index comes from the list's own count, so the indexes have
// no gaps: a row, a null and another row give 0 and 1.
ScrollControlList* BuildSpCharaList(engine::SceneObject* dialog, engine::SceneObject* row_template,
                                    const std::vector<std::shared_ptr<CharaSpDataM_IF>>& rows,
                                    const SpCharaRowFill& fill) {
  engine::SceneObject* scroll = dialog ? dialog->Find("Scroll/ScrollList") : nullptr;
  ScrollControlList* list = scroll ? BindEmptyRowList(scroll->Find("Tab1/List Camera"),
                                                      scroll->Find("Tab1/Window/List/List"))
                                   : nullptr;
  if (!list) {
    engine::LogError("League2Select: the special heroine dialog has no scroll list");
    return nullptr;
  }
  if (!row_template) return list;
  GameLib::GameMgr* mgr = GameLib::GameMgr::GetInstance().get();
  for (const auto& row : rows) {
    if (!row) continue;
    const auto master = GameLib::GameMgr::GetCharaMasterData(row->GetCharaId());
    const auto card = mgr ? mgr->GetCharaData_fromCharaId(row->GetCharaId()) : nullptr;
    engine::SceneObject* node = engine::Instantiate(row_template, list->gameObject());
    // Unlike in RebuildOwnerRows, `fill` runs before the row is activated and added, so it cannot
    // rely on a list index. The master row and the card may both be null here, and `fill` has to
    // cope with that.
    fill(node, row, master, card);
    node->SetActive(true);
    list->SetObjectParam(node, list->GetNum());
    list->AddNum(node, -1.0f, -1.0f);
  }
  if (ScrollControlListBar* bar = list->GetBar()) bar->SetScale();
  return list;
}

void FillSpCharaRow(engine::SceneObject* node_obj, const CharaSpDataM_IF& row,
                    const GameLib::CharaMasterData& master,
                    const std::shared_ptr<StdChara::CharaDataEx>& card) {
  engine::SceneObject* texts = node_obj ? node_obj->Find("chara_name_set/texts") : nullptr;
  SetText(texts, "_dytext_name", master._name.value_or(""));
  SetText(texts, "_dytext_furigana", master._furigana.value_or(""));
  // A bonus that holds for all costumes reads ALL in white, one tied to a costume shows that
  // costume's name in red. Both branches set the color, as a row filled again may still have the
  // other one.
  if (row.IsGeneralPoseCostumeId()) {
    SetText(texts, "_dytext_costume", "ALL", engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
  } else {
    SetText(texts, "_dytext_costume", AppearanceName(row), engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
  }
  // The card is read below on the strength of this answer alone, so it has to be false whenever
  // there is no card.
  const bool is_get = row.IsCalcUserGet(card.get());
  Show(texts, "lv", is_get);
  Show(texts, "text_not_get", !is_get);
  if (is_get) SetText(texts, "lv/_dytext_lv", std::to_string(card->_lv));
  // The bonus follows the rarity of the player's card, or the master row's when the heroine does
  // not count as owned: a card of rarity 5 over a master rarity of 3 is worked out with 5, without
  // the card with 3.
  const int32_t rarity = is_get ? card->_rarity : master._rarity;
  FillSpCharaBonus(node_obj, row, row.GetBonusVal(rarity, 1.0f), is_get);
}

void SetupSpCharaRow(engine::SceneObject* node_obj, const CharaSpDataM_IF& row,
                     const std::shared_ptr<const GameLib::CharaMasterData>& master,
                     const std::shared_ptr<StdChara::CharaDataEx>& card,
                     std::function<void()> open_detail) {
  // Without a master row the node keeps its texts and its button gets no action.
  if (!master) return;
  FillSpCharaRow(node_obj, row, *master, card);
  if (engine::SceneObject* button = node_obj->FindDeep("btn_detail")) {
    button->GetOrAddComponent<ButtonAction>()->SetActionFunction(std::move(open_detail));
  }
}

// Touches only the three bonus texts, so a row that is already filled can be given another value,
// as tmp_SetupSpCharaListNode_PointVal does.
void FillSpCharaBonus(engine::SceneObject* node_obj, const CharaSpDataM_IF& row, int32_t bonus_val,
                      bool is_get) {
  const SpCharaBonusTexts texts = GetSpCharaBonusTexts(row, bonus_val, is_get);
  engine::SceneObject* bonus = node_obj ? node_obj->Find("chara_name_set/texts/bonus") : nullptr;
  SetText(bonus, "_dytext_Pt_name", texts.pt_name);
  SetText(bonus, "_text_bonus", texts.bonus);
  SetText(bonus, "text_Pt", texts.unit);
}

void FillSpCharaDetail(engine::SceneObject* content, const CharaSpDataM_IF& row,
                       const GameLib::CharaMasterData& master,
                       const std::shared_ptr<StdChara::CharaDataEx>& card, bool param_detail) {
  if (!content) return;
  const bool general = row.IsGeneralPoseCostumeId();
  engine::SceneObject* name_set = content->Find("CharaStatus/chara_name_set");
  PresetName* name = name_set ? name_set->GetOrAddComponent<PresetName>() : nullptr;
  if (name) {
    name->SetName(master._name.value_or(""));
    name->SetFurigana(master._furigana.value_or(""));
  }
  // A costume without an appearance row leaves the old text standing here, whereas FillSpCharaRow
  // writes an empty name.
  if (general) {
    SetText(content, "Cloth/_dytext_skill_name", "ALL");
  } else if (GameLib::GameMgr::GetCharaAppearanceDataM(row.GetCharaId(), row.GetPoseId(),
                                                       row.GetCostumeId())) {
    SetText(content, "Cloth/_dytext_skill_name", AppearanceName(row));
  }
  const bool is_get = row.IsCalcUserGet(card.get());
  engine::SceneObject* emblem = content->Find("CharaStatus/rarity_emblem");
  if (RarityEmblem* rarity = emblem ? emblem->GetOrAddComponent<RarityEmblem>() : nullptr) {
    rarity->SetRarity(is_get ? card->_rarity : master._rarity);
  }
  // Level and experience exist only on a card, so the level display is switched off for a heroine
  // who is not owned.
  if (name) {
    name->SetEnableLv(is_get);
    if (is_get) name->SetLvExp(card->_exp, card->_lv, card->_max_lv);
  }
  engine::SceneObject* status = content->Find("CharaStatus/status");
  if (PresetParam* param = status ? status->GetOrAddComponent<PresetParam>() : nullptr) {
    if (is_get) {
      param->SetParam(*card, param_detail, param_detail, -1);
    } else {
      param->SetParam_Unknown();
    }
  }
}

// Expects the picture's assets to be loaded already; LoadSpCharaPortrait calls it after its wait.
void ShowSpCharaPortrait(engine::SceneObject* dialog, int32_t chara_id, int32_t pose,
                         int32_t costume) {
  engine::SceneObject* portrait = dialog ? dialog->Find("Confirm/NaviChara") : nullptr;
  auto* navi = portrait ? portrait->GetComponent<NaviChara>() : nullptr;
  if (!navi) {
    engine::LogWarning("SpCharaViews: the detail dialog has no portrait");
    return;
  }
  navi->SetChara(chara_id, pose, costume, static_cast<int32_t>(StdChara::FACE::BASIC), false, true);
  portrait->SetActive(true);
}

engine::SceneObject* FillSpCharaDetailDialog(
    engine::SceneObject* dialog, const std::shared_ptr<CharaSpDataM_IF>& row,
    const std::shared_ptr<const GameLib::CharaMasterData>& master,
    const std::shared_ptr<StdChara::CharaDataEx>& card, bool param_detail,
    const SpCharaPictureLoad& load_picture) {
  engine::SceneObject* content = dialog ? dialog->Find("Confirm/StatusAndOwnerInfo") : nullptr;
  // All three are checked before the picture is requested, so a null result means that no load was
  // started and no text changed.
  if (!content || !row || !master) return nullptr;
  const bool general = row->IsGeneralPoseCostumeId();
  // A row for all costumes names no single one to draw, so pose 0 and costume 0 stand for it.
  load_picture(row->GetCharaId(), general ? 0 : row->GetPoseId(),
               general ? 0 : row->GetCostumeId());
  FillSpCharaDetail(content, *row, *master, card, param_detail);
  return content;
}

// The key is taken by value because the routine goes on after the call has returned, when a
// reference could dangle. The dialog and the requester are plain pointers and must last until the
// load ends or is stopped.
engine::Routine LoadSpCharaPortrait(engine::Component* requester, engine::SceneObject* dialog,
                                    int32_t chara_id, int32_t pose, int32_t costume,
                                    std::string ctrl_key) {
  // Hidden for the length of the load, so that the previous heroine is not seen beside the new
  // one's texts.
  if (engine::SceneObject* portrait = dialog ? dialog->Find("Confirm/NaviChara") : nullptr) {
    portrait->SetActive(false);
  }
  GameLib::GameAssetMgr* assets = GameLib::GameAssetMgr::GetInstance().get();
  assets->StartLoadAsset_Chara(requester, chara_id, pose, costume, ctrl_key);
  while (!assets->IsEndLoadAsset(ctrl_key)) co_await engine::NextFrame{};
  ShowSpCharaPortrait(dialog, chara_id, pose, costume);
}

// The routine is stopped before the release, otherwise it could wake and show a picture whose
// assets are gone. After a finished load the handle is already empty and the release is what
// counts.
void StopSpCharaPortrait(engine::RoutineHandle& load, const std::string& ctrl_key) {
  load.Stop();
  load = {};
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(ctrl_key);
}

void SpCharaDialogs::tmp_SetupSpCharaListNode(
    engine::SceneObject* node_obj, const std::shared_ptr<CharaSpDataM_IF>& chara_sp_data_m,
    const std::shared_ptr<const GameLib::CharaMasterData>& chara_data_m,
    const std::shared_ptr<StdChara::CharaDataEx>& chara_data_ex) {
  // The button's action shares ownership of the row, master and card, so they live as long as it
  // does; `this` is a plain pointer and must outlive the button. The row data is dereferenced here
  // and may not be null.
  SetupSpCharaRow(node_obj, *chara_sp_data_m, chara_data_m, chara_data_ex,
                  [this, chara_sp_data_m, chara_data_m, chara_data_ex] {
                    SetDetailDlg(chara_sp_data_m, chara_data_m, chara_data_ex);
                  });
}

void SpCharaDialogs::tmp_SetupSpCharaListNode_PointVal(engine::SceneObject* node_obj,
                                                       const CharaSpDataM_IF& chara_sp_data_m,
                                                       int32_t bonus_val, bool is_get) {
  FillSpCharaBonus(node_obj, chara_sp_data_m, bonus_val, is_get);
}

void SpCharaDialogs::DeleteCharaSpInfoImg() {
  StopSpCharaPortrait(_coroutine_load_char_sp_info, ASSET_CTRL_KEY2);
}

engine::SceneObject* SpCharaDialogs::FillDetailDlg(
    engine::Component& runner, engine::Component* requester, engine::SceneObject* dialog,
    const std::shared_ptr<CharaSpDataM_IF>& chara_sp_data_m,
    const std::shared_ptr<const GameLib::CharaMasterData>& chara_data_m,
    const std::shared_ptr<StdChara::CharaDataEx>& chara_data_ex, bool param_detail) {
  // The callback is run during this call and not kept, which is why it may hold `runner` by
  // reference. `runner` carries the routine, while `requester` is the component named in the asset
  // request.
  return FillSpCharaDetailDialog(
      dialog, chara_sp_data_m, chara_data_m, chara_data_ex, param_detail,
      [this, &runner, requester, dialog](int32_t chara_id, int32_t pose, int32_t costume) {
        // This has to come before the new start: with one handle and one key for both loads, a
        // later release would take the new picture too.
        DeleteCharaSpInfoImg();
        _coroutine_load_char_sp_info = runner.StartRoutine(
            SetDetailWindowCharaImg(requester, dialog, chara_id, pose, costume));
      });
}

engine::Routine SpCharaDialogs::SetDetailWindowCharaImg(engine::Component* requester,
                                                        engine::SceneObject* detail_window,
                                                        int32_t chara_id, int32_t pose,
                                                        int32_t costume) {
  engine::Routine load =
      LoadSpCharaPortrait(requester, detail_window, chara_id, pose, costume, ASSET_CTRL_KEY2);
  co_await load;
  // Reached only when the load ran to its end; a stopped load has its handle emptied by
  // StopSpCharaPortrait.
  _coroutine_load_char_sp_info = {};
}

}  // namespace League2Select
