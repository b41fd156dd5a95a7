// Opening the substitution pop-up from the running match and keeping what it reserved.
#include "match/presentation/substitution/MatchMemberChange.h"

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "match/presentation/hud/MatchButtons.h"
#include "match/presentation/substitution/MemberChangeWindow.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/cutin/LeagueCutInStage.h"
#include "match/sim/Def.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {

namespace {

// In front of the match screen.
constexpr float kWindowZ = -1.0f;
// The two templates load independently: if either fails, its reference in Objects stays empty, and
// the constructor and the later calls test for that.
constexpr const char* kButtonTemplate = "League/MemberChangeButton";

}  // namespace

MatchMemberChange::Objects MatchMemberChange::MakeObjects(engine::SceneObject* parent) {
  Objects objects;
  if (engine::SceneObject* button = engine::Instantiate(kButtonTemplate, parent)) {
    button->SetName("MemberChangeButton");
    objects.button = button;
  }
  if (engine::SceneObject* window = engine::Instantiate(MemberChangeWindow::TEMPLATE, parent)) {
    // Named as its template, as the tutorial's press of its close button looks it up.
    window->SetName("ConfirmMemberChange");
    window->SetLocalPosition({0.0f, 0.0f, kWindowZ});
    // Hidden until the match opens it (as its set-up leaves it).
    window->SetActive(false);
    objects.window = window;
  }
  return objects;
}

MatchMemberChange::MatchMemberChange(LeaguePitch& pitch, LeagueCutInStage& stage,
                                     const MemberChangeLeague& league, const Objects& objects)
    : _pitch(pitch), _stage(stage) {
  if (engine::SceneObject* button = objects.button.get()) {
    _button = CreateButtonAction(button, "se_0001");
    _button->SetActionFunction([this] { Open(); });
  }
  engine::SceneObject* obj = objects.window.get();
  MemberChangeWindow* window = obj ? obj->GetComponent<MemberChangeWindow>() : nullptr;
  // Returning here leaves _window empty, which Open, IsOpen and Close each test, so a button that
  // was already wired up does nothing when pressed.
  if (!window) {
    engine::LogError("MatchMemberChange: \"" + std::string(MemberChangeWindow::TEMPLATE) +
                     "\" did not make a substitution window; substitutions are off");
    return;
  }
  _window = window;
  // The window calls this back to hand its reservations to the pitch, from where Open reads them
  // again next time. The window is looked up through the reference at call time, not captured as a
  // pointer.
  window->Init(&league, PositionData(), [this] {
    if (MemberChangeWindow* w = _window.get())
      _pitch.SetMemberChangeReserve(w->GetRules().GetReserveData());
  });
}

MatchMemberChange::~MatchMemberChange() {
  if (ButtonAction* button = _button.get()) engine::Destroy(button->gameObject());
  if (MemberChangeWindow* window = _window.get()) engine::Destroy(window->gameObject());
}

// Entry i belongs to member index i, and the rules look the list up by that index, so a null slot
// must keep its place instead of being skipped.
std::vector<const FormationData*> MatchMemberChange::PositionData() const {
  std::vector<const FormationData*> slots;
  for (int32_t i = 0; i < Def::TEAM_MEMBER_NUM; ++i)
    slots.push_back(_pitch.GetFormationData(false, i));
  return slots;
}

std::vector<Chara*> MatchMemberChange::AllPlayers() const {
  std::vector<Chara*> players;
  for (const auto& chara : _pitch.GetAllAry(false)) players.push_back(chara.get());
  return players;
}

void MatchMemberChange::Open() {
  MemberChangeWindow* window = _window.get();
  // These tests come before the pause because only the window's close callback lifts it; a refused
  // opening would otherwise leave the cut-in paused.
  if (!_enable || !window || window->IsOpen()) return;
  _stage.PauseDemo(true);
  // The match is the truth: changes it carried out end their reservations, those still
  // waiting come back, and the second half brings its own slots.
  MemberChange& rules = window->GetRules();
  const std::vector<Chara*> players = AllPlayers();
  // The slots go in first because UpdateData builds the pitch tiles from them.
  rules.SetPositionData(PositionData());
  rules.UpdateData(players);
  // The order of these calls matters. UpdateData has already turned reservations that were carried
  // out into EXCHANGE, so this drops only those still pending. ExeEndChange then unlocks the pitch
  // places of finished changes, and only after that are the pitch's reservations put back.
  // Restored any earlier, they would be wiped by the reset or lose their locks.
  rules.ExeReset();
  rules.ExeEndChange();
  rules.SetReserveData(_pitch.GetMemberChangeReserve());
  window->Open(players, [this] { _stage.PauseDemo(false); });
}

bool MatchMemberChange::IsOpen() const {
  const MemberChangeWindow* window = _window.get();
  return window && window->IsOpen();
}

void MatchMemberChange::Close() {
  if (MemberChangeWindow* window = _window.get(); window && window->IsOpen()) window->Off();
}

void MatchMemberChange::SetEnable(bool enable) {
  // Open tests this flag as well, so calls that do not come from the button are refused too. A
  // window that is already open stays open.
  _enable = enable;
  if (ButtonAction* button = _button.get()) button->gameObject()->SetActive(enable);
}

void MatchMemberChange::SetSspViewPause(bool pause) {
  // Without a running cut-in there is nothing to pause, and the request is dropped, not remembered
  // for the next one.
  if (LeagueCutIn* demo = _stage.GetNowDemo()) demo->SetAnimPause(pause);
}

}  // namespace LeagueGame2
