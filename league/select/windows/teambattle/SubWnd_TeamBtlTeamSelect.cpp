/*
 * Lets the user join one of two teams for a team battle. StartupWnd swaps the root's background
 * and blocks taps for a while, and StartWnd binds the two sides to team ids 1 and 2. A tap starts
 * a routine that asks for confirmation, sends the choice, stores the returned record and moves to
 * the exhibition select window. The dialog's buttons and that routine communicate through _answer.
 * EndWnd gives the root its background and token menu back.
 */
#include "league/select/windows/teambattle/SubWnd_TeamBtlTeamSelect.h"

#include <string>

#include "core/game/GameMgr.h"
#include "data/league/exhibition/Exhibition2DataM.h"
#include "data/league/teambattle/TeamBtlData.h"
#include "data/league/teambattle/TeamBtlDataM.h"
#include "data/league/teambattle/TeamBtlRecords.h"
#include "data/user/UserDataManager.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/BGFromAssetBundle.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/Common.h"
#include "league/select/Main_League2Select.h"
#include "league/select/windows/SymbolCarousel.h"
#include "league/select/windows/exhibition/SubWnd_ExhibitionSelect.h"
#include "league/select/windows/teambattle/TeamBtlRecordRequest.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction.h"

namespace League2Select {
namespace {

constexpr const char* kTeamBtlTimeFormat = "MM/dd HH:mm";
// The values of _answer: the routine polls while it is kWaiting, and either of the others ends the
// wait.
constexpr int kWaiting = 0;
constexpr int kYes = 1;
constexpr int kNo = 2;

// The user's team-battle block keeps the side too, and is fetched afresh at the next refresh.
void StoreInUserBlock(const TeamBtlDataI& record) {
  using GameLib::UserDataManager;
  auto store = UserDataManager::GetInstance();
  auto block = store->Get<TeamBtlData>(UserDataManager::DataType::TEAM_BATTLE);
  if (!block) {
    block = std::make_shared<TeamBtlData>();
    // A new block is registered before the record goes in, and both share one object, so the store
    // sees the record too.
    store->SetData(UserDataManager::DataType::TEAM_BATTLE, block);
  }
  block->SetTeamBtlDataI(record);
}

}  // namespace

void SubWnd_TeamBtlTeamSelect::StartupWnd() {
  // Stays false until BackgroundCoroutine has set the picture, so startup counts as finished only
  // then.
  _is_startup_wnd = false;
  engine::SetShown(_root->gameObject()->Find("Back"), false);
  _root->SetActiveMenu_Token(false);
  // These two run on the root, while the joining routine in ExeSelctTeamId is started on this
  // window.
  _root->StartRoutine(BackgroundCoroutine());
  _root->StartRoutine(TouchBlockCoroutine());
}

engine::Routine SubWnd_TeamBtlTeamSelect::BackgroundCoroutine() {
  engine::SceneObject* back2 = _root->gameObject()->Find("Back2");
  engine::SetShown(back2, true);
  co_await engine::NextFrame{};
  if (auto* bg = back2 ? back2->GetComponent<BGFromAssetBundle>() : nullptr) bg->Setup();
  tmp_UpdateImg();
  _is_startup_wnd = true;
  co_await engine::NextFrame{};
}

// Lays a mask over the window for TOUCH_BLOCK_SECONDS, so that a tap meant for the previous screen
// doesn't choose a side.
engine::Routine SubWnd_TeamBtlTeamSelect::TouchBlockCoroutine() {
  engine::SceneObject* mask = gameObject()->Find("team_not_hit_mask");
  engine::SetShown(mask, true);
  co_await engine::WaitSeconds{TOUCH_BLOCK_SECONDS};
  engine::SetShown(mask, false);
}

void SubWnd_TeamBtlTeamSelect::tmp_UpdateImg() {
  const auto master = _exhibtion_data_m ? _exhibtion_data_m->GetTeamBtlDataM() : nullptr;
  const auto& tex = master ? master->GetTeamSelectImage() : nullptr;
  engine::SceneObject* img = gameObject()->Find("animation_base/image_team_select/image");
  auto* renderer = img ? img->GetComponent<engine::SpriteRenderer>() : nullptr;
  // Without a master, texture or renderer the picture already in the layout stays.
  if (tex && renderer) renderer->SetSprite(engine::Sprite::FromTexture(tex));
}

void SubWnd_TeamBtlTeamSelect::StartWnd() {
  const auto master = _exhibtion_data_m ? _exhibtion_data_m->GetTeamBtlDataM() : nullptr;
  const struct {
    const char* path;
    // The side is the team id that is later sent to the server, not a mere position.
    int32_t side;
  } sides[] = {{"animation_base/image_team_select/team_1", 1},
               {"animation_base/image_team_select/team_2", 2}};
  for (const auto& s : sides) {
    if (ButtonAction* button = ButtonAt(gameObject(), s.path)) {
      button->SetActionFunction([this, side = s.side] { ExeSelctTeamId(side); });
    }
  }
  if (master) {
    Common::SetFindTextVal2(gameObject(), "animation_base/caoution/_dytext_entry_day",
                            master->GetStartTimeStr(kTeamBtlTimeFormat) + "~" +
                                master->GetEntryEndTimeStr(kTeamBtlTimeFormat));
  }
  ShowWnd();
}

// Reverses what StartupWnd did to the root; anything more that StartupWnd hides there has to be
// restored here.
void SubWnd_TeamBtlTeamSelect::EndWnd(bool is_back) {
  SubWnd::EndWnd(is_back);
  engine::SetShown(_root->gameObject()->Find("Back2"), false);
  engine::SetShown(_root->gameObject()->Find("Back"), true);
  _root->SetActiveMenu_Token(true);
}

void SubWnd_TeamBtlTeamSelect::MoveNextWnd(int, const std::vector<std::any>&) {
  auto* select = _root->GetSubWndClass<SubWnd_ExhibitionSelect>();
  if (!select) return;
  // After joining, the select window must set itself up again to show the chosen side, so its flag
  // is cleared and its parameters updated before the move. MovePrevWndSub skips both, as going
  // back changes nothing.
  select->set_is_setup(false);
  select->UpdateParam();
  _root->SetMoveWnd(select);
}

void SubWnd_TeamBtlTeamSelect::MovePrevWndSub(int, const std::vector<std::any>&) {
  _root->SetMoveWnd_Quick(_root->GetSubWndClass<SubWnd_ExhibitionSelect>());
}

void SubWnd_TeamBtlTeamSelect::ExeSelctTeamId(int32_t select_team_id) {
  engine::LogInfo("select_team_id:" + std::to_string(select_team_id));
  const auto master = _exhibtion_data_m ? _exhibtion_data_m->GetTeamBtlDataM() : nullptr;
  if (!master) {
    engine::LogError("SubWnd_TeamBtlTeamSelect: the team battle has no master row");
    return;
  }
  // The master goes in as a shared pointer by value, so the routine's frame keeps it alive while
  // the dialog and the request are pending.
  StartRoutine(tmp_ExeSelectTeamCoroutine(master, select_team_id));
}

BackButtonAction SubWnd_TeamBtlTeamSelect::DialogCloseAction() {
  return {this, "CloseCompetitionEntryDialog", [this] { CloseCompetitionEntryDialog(); }};
}

void SubWnd_TeamBtlTeamSelect::CloseCompetitionEntryDialog() {
  engine::SetShown(gameObject()->Find("team_competition_entry_dialog"), false);
}

void SubWnd_TeamBtlTeamSelect::SetBackKeyEnabled(bool enable) {
  // Asked before GetInstance, so without a GameMgr the call has no effect.
  if (!GameLib::GameMgr::IsCreated()) return;
  if (BackButtonCtrl* ctrl = GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()) {
    ctrl->SetEnableBackButton(enable);
  }
}

// Confirms the side, sends it and leads on. Ending without a yes costs nothing: no request goes
// out and the window stays ready for another tap.
engine::Routine SubWnd_TeamBtlTeamSelect::tmp_ExeSelectTeamCoroutine(
    std::shared_ptr<TeamBtlDataM> team_btl_m, int32_t select_team_id) {
  AudioManager::PlaySe("se_0001");
  BackButtonInterfaceClass::RegisterBackButtonFunc(DialogCloseAction());
  engine::SceneObject* dialog = gameObject()->Find("team_competition_entry_dialog");
  if (!dialog) co_return;
  dialog->SetActive(true);
  Common::SetFindTextVal2(dialog, "dialog/text/text_entry_confirm",
                          "Do you want to join [" + team_btl_m->GetTeamName(select_team_id) + "]?");
  // Reset on every opening, since _answer outlives the routine: a kNo left from the last time
  // would end the loop at once.
  _answer = kWaiting;
  for (const auto& [path, answer] :
       {std::pair{"dialog/btn_yes", kYes}, std::pair{"dialog/btn_no", kNo}}) {
    if (ButtonAction* button = ButtonAt(dialog, path)) {
      button->SetActionFunction([this, answer = answer] {
        // Closing and answering happen within one call, so the polling loop never finds the dialog
        // closed by a button while the answer is still kWaiting. That state therefore means the
        // back key was used.
        BackButtonInterfaceClass::InvokeBackButtonFunc(DialogCloseAction());
        _answer = answer;
      });
    }
  }
  // The back key only closes the dialog; the routine then waits for the next side tap.
  while (_answer == kWaiting) {
    if (!dialog->activeSelf()) co_return;
    co_await engine::NextFrame{};
  }
  if (_answer != kYes) co_return;
  // From here the choice is being sent, so the back key is off until the answer has been stored.
  SetBackKeyEnabled(false);
  Dict fields;
  fields.Set("exhibition_id", Value(team_btl_m->GetExhibitionId()));
  fields.Set("select_team_id", Value(select_team_id));
  auto answer = std::make_shared<TeamBtlRecordAnswer>();
  engine::Routine request =
      RequestTeamBtlRecord(*_root, SELECT_TEAM_KEY, SELECT_TEAM_PATH, std::move(fields),
                           "SubWnd_TeamBtlTeamSelect: the side's record", answer);
  co_await request;
  // The request layer's panel leads on; the key stays off until then.
  if (!answer->answered) co_return;
  // An answer may come without a record; the user's block is then left alone, but the window still
  // moves on.
  if (answer->record) StoreInUserBlock(*answer->record);
  SetBackKeyEnabled(true);
  MoveNextWnd(0, {});
}

}  // namespace League2Select
