// The team-edit screen as a part of the team-edit scene.
#include "team/screen/TeamScreenPart.h"

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "team/edit/TeamEditHooks.h"
#include "team/edit/scene/TeamSelectManager.h"
#include "team/screen/TeamScreen.h"
#include "team/screen/TeamScreenHost.h"
#include "team/screen/layout/TeamScreenLayout.h"

namespace Team {

// The screen's host over the scene manager.
class TeamScreenPart::Host : public TeamScreenHost {
 public:
  // Keeps only a reference, so the manager has to outlive this host.
  explicit Host(TeamSelectManager& manager) : _manager(manager) {}

  TeamDeckEditor& Editor() override { return _manager.Editor(); }
  // Only the panel: the mode is the caller's (the manager's mode calls end up here too).
  void ShowDeckCopyPanel(bool shown) override {
    engine::SceneObject* panel = _manager.GetPanels().deck_copy;
    if (!panel) return;
    // Refreshes the list only on the step from hidden to shown, and before the panel appears.
    // Asking again for a panel that is already on does not refill it.
    if (shown && !panel->activeSelf()) _manager.RefreshDeckCopyList();
    panel->SetActive(shown);
  }
  bool IsPositionChgMode() const override { return _manager.IsPositionChgMode(); }
  void SetPositionChgMode(bool flag) override { _manager.SetPositionChgMode(flag); }
  void PlaySe(const char* se_name) override { _manager.PlaySe(se_name); }
  void SetFooterMessage(const std::string& text) override {
    TeamEditHooks::Get().SetFooterMessage(text);
  }
  void SetFooterBack(std::function<void()> action) override {
    TeamEditHooks::Get().SetFooterBack(std::move(action));
  }
  bool IsTeamBtlBonusPhase() const override { return _manager.IsTeamBtlBonusPhase(); }
  int32_t GetTeamBtlBonus(const StdChara::CharaDataEx& card) const override {
    return _manager.GetTeamBtlBonus(card);
  }
  // The manager owns the modes; its mode calls come back through OnModeShown.
  bool ShowMode(Mode mode) override {
    // The manager's call leads back through OnModeShown to TeamScreen::ApplyMode. The answer is
    // true for every mode, so the screen does not apply the mode a second time.
    switch (mode) {
      case Mode::AUTO_DECK:
        _manager.ShowAutoDeckMode();
        break;
      case Mode::TEAMEDIT:
        _manager.ShowTeamEditMode();
        break;
      case Mode::FORMATION:
        _manager.ShowFormartionSelectMode();
        break;
      case Mode::DECK_COPY:
        _manager.SetDeckCopyMode();
        break;
    }
    return true;
  }

 private:
  TeamSelectManager& _manager;
};

namespace {

// StartRoutine and StopRoutine have to use the same name, or DestroyScene would not stop the
// set-up.
constexpr const char* kSortSetup = "TeamScreenSortSetup";

// Holds references to the screen and to the part's ready flag, so it must be stopped before either
// goes. The flag turns true only after the awaited set-up has finished, which keeps IsReady false
// until then.
engine::Routine RunSortSetup(TeamScreen& screen, bool& done) {
  engine::Routine setup = screen.Lists().InitSortCoroutine();
  co_await setup;
  done = true;
}

}  // namespace

TeamScreenPart::TeamScreenPart() = default;

// The screen goes before its host: it points at it.
TeamScreenPart::~TeamScreenPart() {
  _screen.reset();
}

void TeamScreenPart::OnDataIn(TeamSelectManager& manager) {
  // A second call keeps the screen already built; after DestroyScene a new call builds a fresh
  // one.
  if (_screen) return;
  _manager = &manager;
  TeamScreenLayout layout = InstantiateTeamScreen();
  if (layout.root) layout.root->SetParent(manager.gameObject(), false);
  // The host comes first because the screen is built on a reference to it.
  _host = std::make_unique<Host>(manager);
  _screen = std::make_unique<TeamScreen>(*_host, std::move(layout.parts), &manager);
  // DestroyScene leaves this flag as it was, so a rebuilt screen would count as ready too early
  // without the reset. It comes before the start so that it cannot overwrite a set-up that
  // finishes at once.
  _isSortReady = false;
  manager.StartRoutine(RunSortSetup(*_screen, _isSortReady), kSortSetup);
}

void TeamScreenPart::StartScene(TeamSelectManager& manager) {
  if (!_screen) {
    engine::LogError("team_edit: the screen starts without its decks");
    return;
  }
  _screen->StartScene(manager.GetAutoEditDataList());
}

void TeamScreenPart::OnModeShown(Mode mode) {
  if (_screen) _screen->ApplyMode(mode);
}

// Without a screen the answer is false, which leaves the key to the scene.
bool TeamScreenPart::BackButtonFuncSub() {
  return _screen && _screen->BackButtonFuncSub();
}

void TeamScreenPart::ShowCharaDetailWindow(std::shared_ptr<StdChara::CharaDataEx> card) {
  if (_screen) _screen->ShowCharaDetailWindow(std::move(card));
}

void TeamScreenPart::DestroyScene() {
  // The set-up points at the screen: it must not go on without it.
  if (_manager) _manager->StopRoutine(kSortSetup);
  _manager = nullptr;
  // The screen goes before the host it refers to. Both are empty afterwards, so later reports and
  // a second call do nothing here.
  _screen.reset();
  _host.reset();
}

// Like the other view reports below, this is dropped before OnDataIn and after DestroyScene, when
// there is no screen.
void TeamScreenPart::ShowSelectedCharaDetail() {
  if (_screen) _screen->ShowSelectedCharaDetail();
}
void TeamScreenPart::HideRightCharaDetail() {
  if (_screen) _screen->HideRightCharaDetail();
}
void TeamScreenPart::UpdateCharaList() {
  if (_screen) _screen->UpdateCharaList();
}
void TeamScreenPart::UpdatePointTotals() {
  if (_screen) _screen->UpdatePointTotals();
}
void TeamScreenPart::SetSelectFormationBtnStat() {
  if (_screen) _screen->SetSelectFormationBtnStat();
}
void TeamScreenPart::EndPositionChgMode() {
  if (_screen) _screen->EndPositionChgMode();
}

}  // namespace Team
