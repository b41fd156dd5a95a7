// The tutorial match's overlays and presses on the shown match.

#include "match/presentation/view/tutorial/MatchTutorialView.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/common/CommonScene.h"
#include "match/presentation/commands/CmdUIMgr.h"
#include "match/presentation/commands/CmdUIPanel.h"
#include "match/presentation/substitution/MatchMemberChange.h"
#include "match/presentation/view/MatchEventPresenter.h"
#include "match/scene/tutorial/LeagueTutorialScript.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {
namespace {

// Relative to an overlay, not to the root; HasTapTarget puts the overlay's name in front.
constexpr const char* TAP_TARGET = "mask/click";

ButtonAction* ButtonOn(engine::SceneObject* obj) {
  return obj ? obj->GetComponent<ButtonAction>() : nullptr;
}

}  // namespace

MatchTutorialView::MatchTutorialView(MatchEventPresenter& presenter, CmdUIMgr& cmd_ui_mgr,
                                     MatchMemberChange& member_change, engine::SceneObject* parent)
    : _presenter(presenter),
      _cmd_ui_mgr(cmd_ui_mgr),
      _member_change(member_change),
      _parent(parent) {
  engine::SceneObject* root = engine::Instantiate(TEMPLATE, parent);
  if (root == nullptr) {
    // Returning here leaves the root reference empty. Showing and hiding overlays then do nothing,
    // while button presses and the presenter calls still work.
    engine::LogError(std::string("MatchTutorialView: \"") + TEMPLATE +
                     "\" did not load; the tutorial shows no instructions");
    return;
  }
  root->SetName(ROOT_NAME);
  root->SetActive(false);
  _root = root;
}

MatchTutorialView::~MatchTutorialView() {
  // The root hangs under the parent and may already have gone with it, so it is destroyed only
  // while the reference still finds it.
  if (engine::SceneObject* root = _root.get()) engine::Destroy(root);
}

engine::SceneObject* MatchTutorialView::FindOverlay(const std::string& name) const {
  engine::SceneObject* root = _root.get();
  engine::SceneObject* overlay = root ? root->Find(name) : nullptr;
  // Warns only when the root exists; a root that failed to load was logged once by the
  // constructor.
  if (root && !overlay) engine::LogWarning("MatchTutorialView: no overlay \"" + name + "\"");
  return overlay;
}

void MatchTutorialView::Show(const std::string& name) {
  engine::SceneObject* overlay = FindOverlay(name);
  if (!overlay) return;
  // Forgets a tap from an earlier showing; otherwise IsTapped would be true before the user has
  // touched the overlay this time.
  _tapped.erase(name);
  if (ButtonAction* target = ButtonOn(overlay->Find(TAP_TARGET))) {
    // Drops the handler an earlier Show put on the same target. The new one keeps its own copy of
    // the name, since it runs after this call has returned.
    target->ResetActionFunction();
    target->SetActionFunction([this, name] { _tapped.insert(name); });
  }
  overlay->SetActive(true);
}

// The recorded tap stays: IsTapped goes on returning true after hiding, until the next Show of the
// same name.
void MatchTutorialView::Hide(const std::string& name) {
  if (engine::SceneObject* overlay = FindOverlay(name)) overlay->SetActive(false);
}

bool MatchTutorialView::HasTapTarget(const std::string& name) const {
  engine::SceneObject* root = _root.get();
  return root && root->Find(name + "/" + TAP_TARGET) != nullptr;
}

bool MatchTutorialView::IsTapped(const std::string& name) const {
  return _tapped.contains(name);
}

bool MatchTutorialView::IsTouchEnded() const {
  engine::Engine* engine = engine::Engine::Current();
  return engine && engine->input().anyTouchEnded();
}

ButtonAction* MatchTutorialView::FindButton(EventTutorial::PANEL panel,
                                            const std::string& path) const {
  // Only whether there is a panel matters here. Its value is not compared with the open panel, so
  // the button is sought in whichever one is active.
  if (panel != EventTutorial::PANEL::NONE) {
    // The event's panel and the panel open now are the one the manager shows.
    CmdUIPanel* shown = _cmd_ui_mgr.GetActivePanel();
    engine::SceneObject* main = shown ? shown->GetMainObj() : nullptr;
    return ButtonOn(main ? CommonScene::GetFindGameObj_formPath(main, path) : nullptr);
  }
  // The field map's touch areas open the substitution window; this screen's substitution
  // button does that.
  if (path == TUTORIAL_FIELD_MAP_BUTTON) return _member_change.GetButton();
  // Only the first and last names of a path count. "A/B/C" finds "A" under the parent, then "C" at
  // any depth below it, without looking at "B". A path without a slash is taken whole as the name
  // to find.
  const size_t slash = path.find('/');
  engine::SceneObject* top = _parent->Find(path.substr(0, slash));
  if (top && slash != std::string::npos) top = top->FindDeep(path.substr(path.rfind('/') + 1));
  return ButtonOn(top);
}

// Only checks that the button is there and warns if not; the action itself runs in PressUp.
void MatchTutorialView::PressDown(EventTutorial::PANEL panel, const std::string& button) {
  if (!FindButton(panel, button)) {
    engine::LogWarning("MatchTutorialView: no button \"" + button + "\" to press");
  }
}

void MatchTutorialView::PressUp(EventTutorial::PANEL panel, const std::string& button) {
  // The button is looked up afresh, as the open panel may have changed since PressDown. A missing
  // one is passed over silently.
  if (ButtonAction* found = FindButton(panel, button)) found->Action();
}

// Show switches on only the overlay, never the root, so this must run first for anything to be
// seen. Hiding every child keeps overlays left active in the template from appearing along with
// the root.
void MatchTutorialView::SetupOverlayRoot() {
  engine::SceneObject* root = _root.get();
  if (!root) return;
  root->SetActive(true);
  for (engine::SceneObject* child : root->children()) child->SetActive(false);
}

void MatchTutorialView::ShowSpriteAnim(const std::string& name, float depth, bool is_loop,
                                       float rate) {
  _presenter.ShowSspAnim(name, depth, is_loop, rate);
}

void MatchTutorialView::DeleteSpriteAnim(const std::string& name) {
  _presenter.DeleteSspAnim(name);
}

void MatchTutorialView::ShowScorePanel() {
  _presenter.SetScore(true);
}

}  // namespace LeagueGame2
