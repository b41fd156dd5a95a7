/*
 * Fills the result's icon slots and drives what follows their fade-in. Init binds the buttons and
 * the fade-in's end callback, so it must run before setup, which pairs cells, entries and cards by
 * index and starts the fade-in. The fade-in's own end and a tap on the guard both lead to
 * EndReveal, which starts DisplayNext once to uncover the footer and show the bonuses. The manager
 * calls updateAnimation to step the gauges.
 */
#include "scout/draw/result/ScoutResultNormalList.h"

#include <memory>

#include "display/icon/ObjectIcon.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "scout/draw/result/ScoutResultIcon.h"
#include "scout/draw/result/ScoutResultManager.h"
#include "team/screen/scout/CharaIconList.h"
#include "ui/control/ButtonAction.h"

namespace ScoutResult {

namespace {

constexpr const char* kDisplayNextRoutine = "DisplayNext";
constexpr int32_t kTypeCard = 1;

}  // namespace

void ScoutResultNormalList::Init(ScoutResultManager* manager) {
  _resultManager = manager;
  _revealEnded = false;
  // The callbacks hold this reference instead of a bare this and test it, so one that fires after
  // the component is gone does nothing.
  engine::ObjRef<ScoutResultNormalList> self(this);
  if (auto* list = _listEmelents.get()) {
    list->Init([self] {
      if (self) self->EndReveal();
    });
  }
  if (ButtonAction* omake = _omakeBtn.get()) {
    omake->SetActionFunction([self] {
      if (self && self->_resultManager) self->_resultManager->ShowOmakeWindow();
    });
  }
  if (ButtonAction* close = _closeBtn.get()) {
    close->SetActionFunction([self] {
      if (self && self->_resultManager) self->_resultManager->gotoNextScene();
    });
  }
  manager->CoverFooterButtons(true);
  if (ButtonAction* guard = _touchGuard.get()) {
    // Ending the fade-in may also fire the callback bound above; _revealEnded keeps the second
    // EndReveal from starting the routine again.
    guard->SetActionFunction([self] {
      if (!self) return;
      self->SetAnimationEnd();
      self->EndReveal();
    });
    engine::SetShown(guard, true);
  }
}

void ScoutResultNormalList::setup(ScoutResultManager* manager) {
  _resultManager = manager;
  const auto& cards = manager->getGetCharaData();
  const auto& drawn = manager->getScoutCharaDataList();
  std::vector<CharaIconListNp::ScoutCharaData> entries;
  for (const auto& entry : drawn) {
    CharaIconListNp::ScoutCharaData shown;
    // A null entry still adds a default one, so that entries, cards and cells keep the same
    // indexes.
    if (entry) shown = {entry->DataType, entry->CharaId, entry->Pose, entry->Costume};
    entries.push_back(shown);
  }
  CharaIconListNp::CharaIconList* list = _listEmelents.get();
  if (list) list->setup(cards, entries, ObjectIcon::FRAME::TOUCH);
  _resultIcons.clear();
  static const std::vector<engine::ObjRef<CharaIconListNp::CharaIcon>> kNoCells;
  const auto& cells = list ? list->getCharaIconAry() : kNoCells;
  engine::ObjRef<ScoutResultManager> owner(manager);
  // The shortest of the three lists sets the limit, so entries beyond the available cells get no
  // slot.
  for (size_t i = 0; i < cells.size() && i < drawn.size() && i < cards.size(); ++i) {
    engine::SceneObject* slot = cells[i] ? cells[i]->gameObject() : nullptr;
    if (!slot || !drawn[i]) continue;
    auto* dress = slot->GetComponent<ScoutResultIcon>();
    auto* tap = slot->GetComponent<ButtonAction>();
    if (tap) {
      if (const ObjectIcon* icon = cells[i]->icon()) {
        if (engine::SpriteRenderer* picture = icon->GetIconRenderer())
          tap->AddSpriteRenderer(picture);
      }
    }
    const std::shared_ptr<GameLib::ScoutResultData::ScoutCharaData> entry = drawn[i];
    // A card means a heroine, and no card with another type means an item. A type 1 entry whose
    // card was not found gets neither data nor a tap action.
    if (const auto& card = cards[i]) {
      if (dress) dress->setData(*card, *entry);
      if (tap) {
        tap->SetActionFunction([owner, card] {
          if (!owner) return;
          owner->CloseItemWindow();
          owner->ShowCharaDetailPre(card);
        });
      }
    } else if (entry->DataType != kTypeCard) {
      if (dress) dress->setData_Item(*entry);
      if (tap) {
        // The entry is handed over as a shared pointer, so the button and its action keep it alive
        // themselves.
        tap->SetUserParamObj(entry);
        tap->SetActionFunction([owner, entry] {
          if (owner) owner->OpenItemDetail(*entry);
        });
      }
    }
    if (dress) _resultIcons.emplace_back(dress);
  }
  // Started after the loop, so the slots are already dressed when they fade in.
  if (list) list->PlayAnimation();
  _omake_enable = !manager->getResultData()->_omakeAry.empty();
  engine::SetShown(_omakeBtn.get(), _omake_enable);
}

bool ScoutResultNormalList::updateAnimation() {
  bool all_ended = true;
  for (const auto& icon : _resultIcons) {
    if (!icon) continue;
    icon->updateAnimation();
    // Asked after the step, because the step's own result is true only at the moment a gauge
    // finishes. With no icons the method returns true.
    if (icon->IsAnimationRunning()) all_ended = false;
  }
  return all_ended;
}

void ScoutResultNormalList::SetAnimationEnd() {
  if (auto* list = _listEmelents.get()) list->SetAnimationEnd();
}

void ScoutResultNormalList::EndReveal() {
  // The guard is hidden on each call, even when the routine has already been started.
  engine::SetShown(_touchGuard.get(), false);
  if (_revealEnded) return;
  _revealEnded = true;
  StartRoutine(DisplayNext(), kDisplayNextRoutine);
}

bool ScoutResultNormalList::IsTouchGuardShown() const {
  return _touchGuard && _touchGuard->gameObject()->activeSelf();
}

engine::Routine ScoutResultNormalList::DisplayNext() {
  engine::ObjRef<ScoutResultManager> manager = _resultManager;
  if (!manager) co_return;
  manager->CoverFooterButtons(false);
  if (!_omake_enable) co_return;
  // A copy, so the loop stays valid across the waits even if the manager and its result go away.
  const auto bonuses = manager->getResultData()->_omakeAry;
  for (const auto& bonus : bonuses) {
    const auto type = bonus.find("type");
    // Item bonuses have no cut-in and appear only in the window: types 1, 2, 1 play two cut-ins,
    // one after the other, and then the window opens.
    if (type == bonus.end() || type->second != kTypeCard) continue;
    manager->StartOmakeEffect(bonus);
    // The wait also ends when the manager is gone, hence the test after it before the manager is
    // used again.
    co_await engine::WaitWhile{[&manager] { return manager && manager->IsActiveOmakeAnim(); }};
    if (!manager) co_return;
  }
  manager->ShowOmakeWindow();
}

void ScoutResultNormalList::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _omakeBtn, _closeBtn, _touchGuard, _listEmelents);
}

PITCH_REGISTER_COMPONENT(ScoutResultNormalList)

}  // namespace ScoutResult
