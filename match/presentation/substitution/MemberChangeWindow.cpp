// The substitution pop-up: its parts, the tiles made on demand, reserving and resetting
// through the rules, and the event-point labels with their pulse.
#include "match/presentation/substitution/MemberChangeWindow.h"

#include "data/chara/CharaDataEx.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/Camera.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "match/presentation/substitution/MemberChangeBenchUnit.h"
#include "match/presentation/substitution/MemberChangeLeague.h"
#include "match/scene/tutorial/TutorialHooks.h"
#include "match/sim/Chara.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {

namespace {

// Shows the state of the substitution rules in `_rules` as pitch tiles, bench slots and labels.
// Awake finds the scene parts and fills `_drag`, the state that the tiles and bench slots share
// through a pointer; Init then needs the event-point window found there, and Open needs the league
// and formation slots that Init hands over. A drop comes back through `_drag.reserve` to
// ExeReserve and a reset through ExeReset, and both end in Refresh, which redraws from the rules.
// Between redraws, Update repaints only the event labels' colors.
constexpr const char* kEventPointWindow = "Dialog/event_point_window";

}  // namespace

void MemberChangeWindow::Awake() {
  ConfirmBase::Awake();
  engine::SceneObject* self = gameObject();
  // Without a parent bound in the template, the pitch tiles hang directly under the window.
  if (!_obj_list_parent) _obj_list_parent = self;
  _event_point_window = self->Find(kEventPointWindow);
  engine::SceneObject* camera = self->FindDeep("Dialog Camera");
  _drag.camera = camera ? camera->GetComponent<engine::Camera>() : nullptr;
  if (!_drag.camera) _drag.camera = engine::Camera::main();
  // These callbacks live in a member, so they may capture `this`. Slots and tiles are given the
  // address of `_drag`, so the window must stay at its address for as long as they use it.
  _drag.change_num = [this] { return _rules.change_num(); };
  _drag.reserve = [this](int32_t bench, int32_t field) { ExeReserve(bench, field); };
  // A wrong count is only logged. The loops over `_bench` go by its real size, so a template with
  // fewer slots still works with those it has.
  if (_bench.size() != MemberChange::BENCH_SLOT_NUM)
    engine::LogError("MemberChangeWindow: " + std::to_string(_bench.size()) + " bench slots for " +
                     std::to_string(MemberChange::BENCH_SLOT_NUM));
  // The place in `_bench` becomes the bench index that the slot is set up with, so the template
  // has to list the slots in bench order.
  for (std::size_t b = 0; b < _bench.size(); ++b)
    if (MemberChangeBenchUnit* slot = _bench[b].get()) slot->Setup(&_drag, static_cast<int32_t>(b));
}

void MemberChangeWindow::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _button_reset, _text_left, _obj_list_parent, _bench);
}

void MemberChangeWindow::Init(const MemberChangeLeague* league,
                              std::vector<const FormationData*> position_data,
                              std::function<void()> on_close) {
  _league = league;
  _on_close = std::move(on_close);
  if (ButtonAction* reset = _button_reset.get()) {
    reset->SetDecisionState(ButtonAction::State::NONE);
    // The button may call back later, so the callback keeps an `ObjRef` instead of `this` and does
    // nothing once that gives null.
    engine::ObjRef<MemberChangeWindow> self(this);
    reset->SetActionFunction(ButtonAction::DelegateFunc(this, "ExeReset", [self] {
      if (MemberChangeWindow* w = self.get()) w->ExeReset();
    }));
  }
  engine::ObjRef<MemberChangeWindow> self(this);
  SetFunctionCloseButton([self] {
    MemberChangeWindow* w = self.get();
    if (!w) return;
    // Closing in the middle of a drag must not leave a selected tile or slot behind for the next
    // opening.
    w->_drag.select_field = nullptr;
    w->_drag.select_bench = nullptr;
    if (w->_on_close) w->_on_close();
  });
  _rules.Init(league, std::move(position_data));
  // -1 is the event id for "no event league", the same test that ForEachEventLabel uses, so the
  // labels are worked on just when their window is shown.
  if (engine::SceneObject* window = _event_point_window.get())
    window->SetActive(_rules.GetEventId() != -1);
  // Last, because closing already reaches the callback set above, which reads `_on_close`. The
  // caller's `on_close` must therefore be ready to run during Init.
  Off();
}

// The rules take the players first, then the tiles are redrawn, and only then is the window shown,
// so it never appears with the previous state. `on_hide` is set before showing for the same
// reason.
void MemberChangeWindow::Open(const std::vector<Chara*>& players, std::function<void()> on_hide) {
  _rules.Open(players);
  Refresh();
  SetFunctionDisable(std::move(on_hide));
  On();
}

void MemberChangeWindow::On() {
  if (!TutorialHooks::Get().IsNowOpening()) {
    ConfirmBase::On();
    return;
  }
  // A second call while the window is up would otherwise start the scaling again.
  if (IsActive()) return;
  gameObject()->SetActive(true);
  if (_scale_flg) Scale(0.3f, 0.25f);
}

// A pair that the rules refuse changes nothing, so the redraw is left out.
void MemberChangeWindow::ExeReserve(int32_t bench_index, int32_t field_index) {
  if (_rules.ExeReserve(bench_index, field_index)) Refresh();
}

void MemberChangeWindow::ExeReset() {
  _rules.ExeReset();
  Refresh();
}

void MemberChangeWindow::Refresh() {
  MemberChangeBadges badges{.event_id = _rules.GetEventId()};
  if (_league) {
    badges.league_id = _league->GetLeagueId();
    badges.team_btl_i = _league->GetTeamBtlDataI();
    badges.team_btl_w = _league->GetTeamBtlDataW();
  }
  // Gives null for an empty slot and also without a league. The tile is then treated as not
  // rental, and SetCard receives a null card.
  auto card_of = [this](const Chara* chara) -> const StdChara::CharaDataEx* {
    return chara && _league ? _league->GetCharaDataEx(*chara) : nullptr;
  };
  // The upper bound is included. The index is the member index, which is also the key in
  // `_unit_list`.
  for (int32_t k = 0; k <= MemberChange::FIELD_MEMBER_MAX; ++k) {
    const MemberChange::Tile* tile = _rules.GetUnit(k);
    if (!tile || !tile->_chara) continue;
    // `[]` adds an empty reference on the first pass, so each tile is made once and reused later.
    // If making it fails, the entry stays empty and the next Refresh tries again.
    engine::ObjRef<MemberChangeUnit>& unit = _unit_list[k];
    if (!unit) {
      engine::SceneObject* obj =
          engine::Instantiate(MemberChangeUnit::TEMPLATE, _obj_list_parent.get());
      unit = obj ? obj->GetComponent<MemberChangeUnit>() : nullptr;
      // Logged by the template reader; the player has no tile then.
      if (!unit) continue;
      // `obj` cannot be null here, since `unit` is only set from it and an empty `unit` has
      // already left the loop.
      obj->SetName("MemberChangeUnit" + std::to_string(k));
      unit->Setup(&_drag, false);
    }
    const StdChara::CharaDataEx* card = card_of(tile->_chara);
    unit->SetData(*tile, card && card->IsRental());
    unit->SetCard(tile->_chara, card, badges);
  }
  const std::vector<MemberChange::BenchSlot>& slots = _rules.GetBench();
  // Stops at the shorter list, so neither a template with too few slots nor a shorter rules bench
  // is read past its end.
  for (std::size_t b = 0; b < _bench.size() && b < slots.size(); ++b) {
    MemberChangeBenchUnit* slot = _bench[b].get();
    if (!slot) continue;
    slot->SetData(slots[b]);
    if (MemberChangeUnit* bench = slot->GetBenchUnit())
      bench->SetCard(slots[b]._bench._chara, card_of(slots[b]._bench._chara), badges);
    if (MemberChangeUnit* field = slot->GetFieldUnit())
      field->SetCard(slots[b]._field._chara, card_of(slots[b]._field._chara), badges);
  }
  SetTextLeft();
  SetSpecialParam();
}

// Uses `find` and not `[]`, so asking for an unknown index adds no empty entry. An entry whose
// tile could not be made gives null as well.
MemberChangeUnit* MemberChangeWindow::GetUnit(int32_t member_index) const {
  const auto found = _unit_list.find(member_index);
  return found == _unit_list.end() ? nullptr : found->second.get();
}

MemberChangeBenchUnit* MemberChangeWindow::GetBenchSlot(int32_t bench_index) const {
  // The negative test has to come before the cast, which would turn -1 into a huge unsigned value.
  if (bench_index < 0 || static_cast<std::size_t>(bench_index) >= _bench.size()) return nullptr;
  return _bench[static_cast<std::size_t>(bench_index)].get();
}

TextUnit* MemberChangeWindow::FindLabel(const std::string& path) const {
  engine::SceneObject* obj = gameObject()->Find(path);
  return obj ? obj->GetComponent<TextUnit>() : nullptr;
}

void MemberChangeWindow::SetTextLeft() {
  if (TextUnit* label = _text_left.get()) label->SetText(_rules.GetTextLeft());
}

// Looks each label up by path on every call, also once per frame from Update, so no label
// references are kept. The keys must be consecutive from KEY_TOTAL to KEY_GK; a label missing in
// the template is skipped.
void MemberChangeWindow::ForEachEventLabel(
    const std::function<void(TextUnit&, const MemberChangeEventPoints::Label&)>& f) const {
  if (_rules.GetEventId() == -1) return;
  const MemberChangeEventPoints& points = _rules.GetEventPoints();
  for (int32_t key = MemberChangeEventPoints::KEY_TOTAL; key <= MemberChangeEventPoints::KEY_GK;
       ++key) {
    if (TextUnit* label = FindLabel(std::string(kEventPointWindow) + "/" +
                                    MemberChangeEventPoints::LabelName(key)))
      f(*label, points.GetLabel(key));
  }
}

void MemberChangeWindow::SetSpecialParam() {
  ForEachEventLabel([](TextUnit& label, const MemberChangeEventPoints::Label& look) {
    label.SetText(look.text);
    label.SetColor(look.color);
  });
}

void MemberChangeWindow::Update() {
  ConfirmBase::Update();
  // One alpha is taken for the whole pass, so all pulsing labels move in step.
  const float alpha = MemberChangeEventPoints::PulseAlpha(engine::Time::time());
  ForEachEventLabel([alpha](TextUnit& label, const MemberChangeEventPoints::Label& look) {
    // Starts from the group's own color each frame, so only alpha is replaced and a group that
    // stops pulsing returns to its full color at once.
    engine::Color color = look.color;
    // An equal group stands still at full alpha.
    if (look.pulse) color.a = alpha;
    label.SetColor(color);
  });
}

PITCH_REGISTER_COMPONENT(MemberChangeWindow)

}  // namespace LeagueGame2
