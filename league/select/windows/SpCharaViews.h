#pragma once

// The special-heroine row and detail dialog shared by the lineup window's event list and the
// team battle symbol's side list: the row's name, outfit, level and bonus, and the detail's
// name, outfit, rarity, level and parameters (the owned card's, else the master's with unknown
// parameters).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/time/Routine.h"

class CharaSpDataM_IF;
class ScrollControlList;

namespace GameLib {
class CharaMasterData;
}
namespace StdChara {
class CharaDataEx;
}

namespace League2Select {

using SpCharaRowFill =
    std::function<void(engine::SceneObject* node, const std::shared_ptr<CharaSpDataM_IF>& row,
                       const std::shared_ptr<const GameLib::CharaMasterData>& master,
                       const std::shared_ptr<StdChara::CharaDataEx>& card)>;

// The dialog's scroll list ("Scroll/ScrollList": the camera "Tab1/List Camera" and the list
// "Tab1/Window/List/List", each given its component when it lacks one), emptied and bound to
// its camera, then one shown copy of `row_template` per row as the list's next entry, each
// filled by `fill` with the heroine's master data and the user's card of her (or none); the
// bar sized to the rows. Null (logged) when the dialog lacks the list.
ScrollControlList* BuildSpCharaList(engine::SceneObject* dialog, engine::SceneObject* row_template,
                                    const std::vector<std::shared_ptr<CharaSpDataM_IF>>& rows,
                                    const SpCharaRowFill& fill);

// Fills the row's texts under "chara_name_set/texts"; nothing without master data. The row's
// button is the caller's.
void FillSpCharaRow(engine::SceneObject* node_obj, const CharaSpDataM_IF& row,
                    const GameLib::CharaMasterData& master,
                    const std::shared_ptr<StdChara::CharaDataEx>& card);
// FillSpCharaRow with the row's "btn_detail" running `open_detail`; nothing without master data.
void SetupSpCharaRow(engine::SceneObject* node_obj, const CharaSpDataM_IF& row,
                     const std::shared_ptr<const GameLib::CharaMasterData>& master,
                     const std::shared_ptr<StdChara::CharaDataEx>& card,
                     std::function<void()> open_detail);
// The bonus column under "chara_name_set/texts/bonus".
void FillSpCharaBonus(engine::SceneObject* node_obj, const CharaSpDataM_IF& row, int32_t bonus_val,
                      bool is_get);
// Fills "Confirm/StatusAndOwnerInfo" content; `param_detail` is the parameter panel's detail
// and favour flag.
void FillSpCharaDetail(engine::SceneObject* content, const CharaSpDataM_IF& row,
                       const GameLib::CharaMasterData& master,
                       const std::shared_ptr<StdChara::CharaDataEx>& card, bool param_detail);

// The detail of `row` in `dialog`: the load before stopped and this one's picture started by
// `load_picture(chara, pose, outfit)` (pose and outfit 0 for a row of any outfit), then
// "Confirm/StatusAndOwnerInfo" filled (FillSpCharaDetail). The content, not yet shown; null
// (nothing done) without it, the row or the master data.
using SpCharaPictureLoad = std::function<void(int32_t chara_id, int32_t pose, int32_t costume)>;
engine::SceneObject* FillSpCharaDetailDialog(
    engine::SceneObject* dialog, const std::shared_ptr<CharaSpDataM_IF>& row,
    const std::shared_ptr<const GameLib::CharaMasterData>& master,
    const std::shared_ptr<StdChara::CharaDataEx>& card, bool param_detail,
    const SpCharaPictureLoad& load_picture);

// Draws the loaded standing picture on the detail dialog's portrait "Confirm/NaviChara" in the
// basic face and shows it; logged when the dialog has no portrait.
void ShowSpCharaPortrait(engine::SceneObject* dialog, int32_t chara_id, int32_t pose,
                         int32_t costume);

// Hides the portrait, loads the standing picture under `ctrl_key` for `requester`, then shows
// it (ShowSpCharaPortrait).
engine::Routine LoadSpCharaPortrait(engine::Component* requester, engine::SceneObject* dialog,
                                    int32_t chara_id, int32_t pose, int32_t costume,
                                    std::string ctrl_key);
// Stops the picture's load and releases what loaded under `ctrl_key`.
void StopSpCharaPortrait(engine::RoutineHandle& load, const std::string& ctrl_key);

// The list rows and the detail picture of an owner of the special-heroine dialogs (the lineup
// window, the team battle's symbol). A row opens the owner's detail dialog (SetDetailDlg), which
// the owner closes its own way; one picture loads at a time, under ASSET_CTRL_KEY2.
class SpCharaDialogs {
 public:
  static constexpr const char* ASSET_CTRL_KEY2 = "SubWnd_TeamEdit_CharaSP";

  virtual ~SpCharaDialogs() = default;

  void tmp_SetupSpCharaListNode(engine::SceneObject* node_obj,
                                const std::shared_ptr<CharaSpDataM_IF>& chara_sp_data_m,
                                const std::shared_ptr<const GameLib::CharaMasterData>& chara_data_m,
                                const std::shared_ptr<StdChara::CharaDataEx>& chara_data_ex);
  void tmp_SetupSpCharaListNode_PointVal(engine::SceneObject* node_obj,
                                         const CharaSpDataM_IF& chara_sp_data_m, int32_t bonus_val,
                                         bool is_get);
  virtual void SetDetailDlg(const std::shared_ptr<CharaSpDataM_IF>& chara_sp_data_m,
                            const std::shared_ptr<const GameLib::CharaMasterData>& chara_data_m,
                            const std::shared_ptr<StdChara::CharaDataEx>& chara_data_ex) = 0;
  // Stops a picture load in progress and releases the picture.
  void DeleteCharaSpInfoImg();

 protected:
  // FillSpCharaDetailDialog with the picture loaded for `requester` by a routine on `runner`.
  engine::SceneObject* FillDetailDlg(engine::Component& runner, engine::Component* requester,
                                     engine::SceneObject* dialog,
                                     const std::shared_ptr<CharaSpDataM_IF>& chara_sp_data_m,
                                     const std::shared_ptr<const GameLib::CharaMasterData>& chara_data_m,
                                     const std::shared_ptr<StdChara::CharaDataEx>& chara_data_ex,
                                     bool param_detail);

 private:
  engine::Routine SetDetailWindowCharaImg(engine::Component* requester,
                                          engine::SceneObject* detail_window, int32_t chara_id,
                                          int32_t pose, int32_t costume);

  engine::RoutineHandle _coroutine_load_char_sp_info;
};

}  // namespace League2Select
