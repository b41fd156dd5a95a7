// The division-change dialog: leaving the division being played for another division of the
// same league resets the league's progress on the server and reopens the scene on the new
// division.

#include <cstdio>

#include "core/game/GameMgr.h"
#include "data/league/division/League2DataM.h"
#include "data/league/division/League2DivisionDataI.h"
#include "data/league/division/League2DivisionDataM.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "league/select/LeagueChallengeConfirmBase.h"
#include "league/select/Main_League2Select.h"
#include "net/request/HttpLoader.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace League2Select {
namespace {

// The dialog is looked up under this name on the scene object at each opening and closing. The two
// path prefixes below it end in a slash because label names are appended to them, and they are
// relative to the dialog's inner body, not to the dialog itself.
constexpr const char* kDialog = "Challenge Dialog";
constexpr const char* kTexts = "Dialog Content/Texts/";
constexpr const char* kCan = "Dialog Content/Challenge Can/";
constexpr float kFadeSpeed = 0.2f;

// Gives an empty name when the league is not found, so a caller's text then starts with the
// separating space instead of failing.
std::string LeagueName(const League2DivisionDataM& division) {
  const auto league = GameLib::GameMgr::GetLeagueDataM(division._league_id);
  return league ? league->_name : std::string();
}

// Does nothing when the game manager does not exist or has no back button, so the reset can call
// it without checking either.
void SetBackKey(bool enable) {
  if (!GameLib::GameMgr::IsCreated()) return;
  if (BackButtonCtrl* back = GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()) {
    back->SetEnableBackButton(enable);
  }
}

}  // namespace

// Builds the action anew at each call from the same owner, name and function. Opening the dialog
// registers it, and the reset coroutine invokes another one built here, so the name must stay the
// same for both.
BackButtonAction Main_League2Select::DivisionChangeCloseAction() {
  return {this, "CloseDivisionChangeMsg", [this] { CloseDivisionChangeMsg(); }};
}

// The first argument is the division to move to and the second the one being played. A null
// argument takes the same exit as a missing layout, before anything is activated.
void Main_League2Select::SetDivisionChangeMsg(std::shared_ptr<League2DivisionDataM> division_data_m,
                                              std::shared_ptr<League2DivisionDataI> play_division) {
  engine::SceneObject* dialog = gameObject()->Find(kDialog);
  engine::SceneObject* body = dialog ? dialog->Find("Window/Dialog/Dialog0") : nullptr;
  if (!body || !division_data_m || !play_division) {
    engine::LogError("League2Select: the division change dialog is not in the layout");
    return;
  }
  dialog->SetActive(true);
  auto* confirm = body->GetOrAddComponent<League::LeagueChallengeConfirmBase>();
  const BackButtonAction close = DivisionChangeCloseAction();
  // The close button invokes the same action that is registered for the back button, so both ways
  // out end in CloseDivisionChangeMsg.
  confirm->SetFunctionCloseButton(
      [close] { BackButtonInterfaceClass::InvokeBackButtonFunc(close); });
  BackButtonInterfaceClass::RegisterBackButtonFunc(close);
  confirm->On();

  // Only the division name comes from the played record; the league name is taken from the target,
  // which fits because both belong to one league. With league "A", target "D3" and played "D2",
  // the texts read "A D3?" and "Current: A D2".
  const auto played = GetDivisionDataM(play_division->_league_id, play_division->_division_id);
  const std::string current =
      LeagueName(*division_data_m) + " " + (played ? played->_name : std::string());
  Common::SetFindTextVal2(body, std::string(kTexts) + "_dytext_challenge2",
                          LeagueName(*division_data_m) + " " + division_data_m->_name + "?");
  Common::SetFindTextVal2(body, std::string(kTexts) + "_dytext_challenge3", "Current: " + current);
  // A cleared division loses nothing by being left, so the first warning is hidden and the second
  // is emptied; otherwise both are shown.
  const bool is_clear = play_division->IsClear();
  Common::SetActive_fromObjPath(body, std::string(kCan) + "_dytext_warning1", !is_clear);
  Common::SetFindTextVal2(body, std::string(kCan) + "_dytext_warning2",
                          is_clear ? "" : "so you will not be able to challenge " + current);

  engine::SceneObject* button_obj = Common::GetFindGameObj(body, "ButtonChallenge");
  auto* button = button_obj ? button_obj->GetComponent<ButtonAction>() : nullptr;
  if (!button) return;
  // The id is copied out so the button's function need not hold the played record; the target is
  // captured as a shared pointer and stays alive until the press.
  const int32_t reset_league_id = play_division->_league_id;
  button->SetActionFunction([this, reset_league_id, division_data_m] {
    StartRoutine(ResetLeagueCoroutine(reset_league_id, division_data_m));
  });
}

void Main_League2Select::CloseDivisionChangeMsg() {
  if (engine::SceneObject* dialog = gameObject()->Find(kDialog)) dialog->SetActive(false);
}

// Both parameters are taken by value, so the coroutine keeps its own copies while it is suspended
// between frames, even if the button's function is replaced meanwhile.
engine::Routine Main_League2Select::ResetLeagueCoroutine(
    int32_t reset_league_id, std::shared_ptr<League2DivisionDataM> target) {
  // The back key is turned off before the request goes out, so the dialog is not closed with it
  // while the reset is pending.
  SetBackKey(false);
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  Dict fields;
  fields.Set("reset_league_id", Value(reset_league_id));
  loader->AddRequest(RESET_LEAGUE_KEY, Common::GetWebServerURL(RESET_LEAGUE_PATH), &fields);
  loader->StartRequest();
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  // A failed reset is the error panel's: it retries or resets the system.
  if (!loader->GetResponceData(RESET_LEAGUE_KEY)) co_return;
  CloseDivisionChangeMsg();
  char address[64];
  // Each %% prints one percent sign: league 12 and division 3 give the scene name followed by
  // %0%12%3. GetAddressDivisionDataM reads the league at index 1 and the division at index 2, so
  // the order here must match.
  std::snprintf(address, sizeof(address), "%s%%%d%%%d%%%d", SCENE_NAME, 0, target->_league_id,
                target->_division_id);
  FadeManager::GetInstance()->LoadLevel(address, kFadeSpeed, -kFadeSpeed, false);
  BackButtonInterfaceClass::InvokeBackButtonFunc(DivisionChangeCloseAction());
  SetBackKey(true);
}

}  // namespace League2Select
