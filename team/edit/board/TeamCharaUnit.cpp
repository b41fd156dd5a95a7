// One touchable place of the team-edit board.
#include "team/edit/board/TeamCharaUnit.h"

#include <string>

#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaGrowth.h"
#include "data/chara/CharaMasterData.h"
#include "data/event/CharaEventBonus.h"
#include "data/event/EventDataMgr.h"
#include "display/icon/ObjectIcon.h"
#include "display/widget/NumericObj.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "team/edit/scene/TeamSelectManager.h"

namespace Team {
namespace {

// Keeps one place of the board in step with its card and turns touches into a selection, a swap or
// the detail window. Init binds the place and its first card, and UpdateIcon puts another card
// there later; both go through ShowCard or ShowEmpty and refresh the event number and drawing
// orders. A touch runs from OnPointerDown, which raises the unit, through Update, which notes a
// hold, to OnPointerUp, which lowers it again and acts on the deck editor. The active
// TeamSelectManager is fetched at each use and may be null.
constexpr const char* kPlusSignSprite = "+(3ケタの時のみ使用)";
constexpr int32_t kStarterCursorOrder = 30;
constexpr int32_t kBenchCursorOrder = 60;

// Position mark of a position id: 0 forward, 1 midfield, 2 defence, 3 keeper, -1 none.
int32_t MarkOf(const std::string& position_id) {
  static const std::string kPrefix = "position";
  if (!position_id.starts_with(kPrefix)) return -1;
  const std::string digits = position_id.substr(kPrefix.size());
  // Only one or two digits may follow the prefix, which keeps std::stoi from throwing on empty,
  // non-numeric or huge text. "position5" gives 1, "position10" gives 3, and "position0" or
  // "position11" gives -1.
  if (digits.empty() || digits.size() > 2 ||
      digits.find_first_not_of("0123456789") != std::string::npos)
    return -1;
  const int n = std::stoi(digits);
  if (n >= 1 && n <= 3) return 0;
  if (n >= 4 && n <= 6) return 1;
  if (n >= 7 && n <= 9) return 2;
  return n == 10 ? 3 : -1;
}

}  // namespace

void TeamCharaUnit::Init(int32_t chara_id, const std::string& layer,
                         const std::string& sorting_layer, int32_t sorting_order,
                         int32_t place_index, bool is_bench, int32_t deck_id,
                         int32_t position_index) {
  SetPressInterval(kPressInterval);
  TeamSelectManager* manager = TeamSelectManager::Active();
  // SetPosition reads _isBench and _posIndex, so the place is stored before anything is shown.
  _isBench = is_bench;
  _positionType = is_bench ? 1 : 0;
  _posIndex = place_index;
  _affiliation_position_index = position_index;
  SetBasePosition();
  _charaData =
      chara_id < 0 ? nullptr : GameLib::GameMgr::GetInstance()->GetCharaData_fromCharaId(chara_id);
  ShowEventPoint(_charaData.get());
  if (_charaData) {
    _invalid_flg = false;
    ShowCard(*_charaData);
    if (ObjectIcon* icon = _icon.get()) {
      if (engine::SceneObject* field = icon->gameObject()->Find("position_field")) {
        field->SetLocalScale(engine::Vec3{0.8f, 0.8f, 1.0f});
        field->SetLocalPosition(engine::Vec3{});
      }
    }
    if (is_bench) {
      SetCursor(false, false);
    } else {
      if (_icon_rate) _icon_rate->SetActive(false);
      SetPosition(place_index, deck_id);
      // ShowCard has set _man_id above; called earlier, this would pass the previous card's id.
      if (manager) manager->Editor().SetAffiliationPositionIndex(deck_id, _man_id, position_index);
      // The first starter, place 0, begins with the cursor; other places begin without it.
      SetCursor(place_index == 0, false);
    }
  } else {
    _invalid_flg = true;
    ShowEmpty();
    // An empty starter place still shows the position mark of its slot, which needs no card.
    if (!is_bench) SetPosition(place_index, deck_id);
  }
  if (_swap_circle) _swap_circle->SetActive(false);
  if (ObjectIcon* icon = _icon.get()) icon->SetLayer(layer, sorting_layer, sorting_order);
  SetOrders(sorting_order, is_bench ? kBenchCursorOrder : kStarterCursorOrder);
  SetPlaySe("-1");
}

// The argument must be the card held in _charaData: the icon and condition are taken from the
// member, the rarity, bonus and caption from the argument.
void TeamCharaUnit::ShowCard(const StdChara::CharaDataEx& card) {
  _man_id = card._man_id;
  if (ObjectIcon* icon = _icon.get()) {
    icon->SetIcon(_charaData, ObjectIcon::SIZE::SIZE_76, ObjectIcon::FRAME::TOUCH);
    icon->SetRarity(card._rarity);
    icon->SetCondition(static_cast<int32_t>(StdChara::GetCondition(_charaData->GetCondition())));
    icon->SetBackActive(false);
    if (const TeamSelectManager* manager = TeamSelectManager::Active())
      manager->SetIcon_TeamBtlBonus(*icon, card);
  }
  if (engine::TextLabel* caption = _caption.get()) {
    const auto master = GameLib::CharaMasterData::GetCharaMasterData(card._chara_id);
    // Without a master row or a name, the character id is shown as text.
    caption->SetText(master && master->_name ? *master->_name : std::to_string(card._chara_id));
  }
}

void TeamCharaUnit::ShowEmpty() {
  // An empty place forgets the last card, so neither a press nor the board shows it.
  _man_id = -1;
  if (ObjectIcon* icon = _icon.get()) {
    icon->SetIcon(ObjectIcon::TYPE::CHARA, ObjectIcon::SIZE::SIZE_76, -1, 0, 0,
                  ObjectIcon::FRAME::NONE);
    icon->HideRarity();
    icon->SetBackActive(false);
  }
  if (engine::TextLabel* caption = _caption.get()) caption->SetText("");
}

// Only the card changes here. Place index and bench flag come from the last Init, and the
// selection cursor is left as it was.
void TeamCharaUnit::UpdateIcon(std::shared_ptr<StdChara::CharaDataEx> card) {
  _charaData = std::move(card);
  if (_charaData) {
    _invalid_flg = false;
    ShowCard(*_charaData);
  } else {
    _invalid_flg = true;
    ShowEmpty();
  }
  if (!_isBench) SetPosition(-1, -1);
  if (_swap_circle) _swap_circle->SetActive(false);
  ShowEventPoint(_charaData.get());
  if (ObjectIcon* icon = _icon.get())
    icon->SetLayer("Default", "front", _isBench ? kBenchOrder : kStarterOrder);
  SetOrders(_isBench ? kBenchOrder : kStarterOrder,
            _isBench ? kBenchCursorOrder : kStarterCursorOrder);
}

void TeamCharaUnit::SetCursor(bool flag, bool change) {
  if (_icon_cursor) _icon_cursor->SetActive(change ? false : flag);
  if (_swap_circle) _swap_circle->SetActive(change ? flag : false);
}

void TeamCharaUnit::SetPosition(int32_t slot, int32_t deck_id) {
  TeamSelectManager* manager = TeamSelectManager::Active();
  if (_isBench || _posIndex < 0 || !manager) return;
  const int32_t deck = deck_id == -1 ? manager->GetNowDeckNum() : deck_id;
  const int32_t index = slot == -1 ? _posIndex : slot;
  const auto formation = manager->Editor().GetFormationDataFromUserDeckDataList(deck);
  // Slots count from 0 and formation positions from 1, so slot 0 asks for position 1.
  const int32_t mark =
      formation ? MarkOf(formation->GetPositionId_fromPositionIndex(index + 1)) : -1;
  // A mark of -1 (no formation, or an id MarkOf rejects) equals no index, so all marks go off and
  // _affiliation_position keeps its last value.
  for (int32_t i = 0; i < static_cast<int32_t>(_icon_position.size()); ++i) {
    engine::SceneObject* obj = _icon_position[static_cast<size_t>(i)].get();
    if (!obj) continue;
    obj->SetActive(i == mark);
    if (i != mark) continue;
    _affiliation_position = i;
    // The number follows _posIndex, not the slot asked for. For place 4 the child "5" is found, 1
    // to 10 go off and "5" comes back on; if it is not found, the numbers are left alone.
    if (engine::SceneObject* number = obj->Find(std::to_string(_posIndex + 1))) {
      for (int n = 1; n <= 10; ++n) {
        if (engine::SceneObject* other = obj->Find(std::to_string(n))) other->SetActive(false);
      }
      number->SetActive(true);
    }
  }
}

void TeamCharaUnit::SetEventPointData(const StdChara::CharaDataEx* card) {
  NumericObj* number = _specialPointUpObj.get();
  if (!number || !card) return;
  _specialTotalParam =
      StdChara::CharaEventBonus::GetSpecialTotalParam(*card, std::nullopt, std::nullopt, true);
  // A total below 1 shows no number, though GetSpecialTotalParam still returns it.
  if (_specialTotalParam < 1) {
    number->SetActive(false);
    return;
  }
  number->SetActive(true);
  number->SetNum(_specialTotalParam, number->gameObject()->FindDeep(kPlusSignSprite));
}

void TeamCharaUnit::ShowEventPoint(const StdChara::CharaDataEx* card) {
  // Hidden and zeroed up front because SetEventPointData returns early on a null card; otherwise
  // an emptied place would keep the last card's bonus.
  if (NumericObj* number = _specialPointUpObj.get()) number->SetActive(false);
  _specialTotalParam = 0;
  if (!GameLib::EventDataMgr::GetInstance()->GetEventActiveList().empty()) SetEventPointData(card);
}

void TeamCharaUnit::SetBasePosition() {
  _base_pos = gameObject()->position();
}

void TeamCharaUnit::SetOrders(int32_t icon_order, int32_t cursor_order) {
  if (ObjectIcon* icon = _icon.get()) icon->SetLayer("Default", "front", icon_order);
  if (engine::SceneObject* cursor = _icon_cursor.get()) {
    for (auto* drawable : cursor->GetComponentsInChildren<engine::Drawable>())
      drawable->SetSortingOrder(cursor_order);
  }
}

void TeamCharaUnit::Action() {
  if (_man_id != -1) ButtonAction::Action();
}

void TeamCharaUnit::OnPointerDown(const engine::PointerEvent& event) {
  ButtonAction::OnPointerDown(event);
  // 100 lies above the resting orders of icons (10 and 50) and cursors (30 and 60), so the held
  // unit is drawn over its neighbours.
  SetOrders(kHeldOrder, kHeldOrder);
  _isActiveCharaDetail = false;
}

void TeamCharaUnit::Update() {
  ButtonAction::Update();
  if (!GetIsPressed()) return;
  // Consumed at once, so one hold opens the window once; the flag set next tells OnPointerUp that
  // this touch was a hold.
  SetIsPressed(false);
  _isActiveCharaDetail = true;
  if (TeamSelectManager* manager = TeamSelectManager::Active())
    manager->ShowCharaDetailWindow(_charaData);
}

void TeamCharaUnit::OnPointerUp(const engine::PointerEvent& event) {
  ButtonAction::OnPointerUp(event);
  // Done before the manager check, so the unit drops back to its resting order even when no
  // manager is active.
  SetOrders(_isBench ? kBenchOrder : kStarterOrder,
            _isBench ? kBenchCursorOrder : kStarterCursorOrder);
  TeamSelectManager* manager = TeamSelectManager::Active();
  if (!manager) return;
  manager->HideRightCharaDetail();
  TeamDeckEditor& editor = manager->Editor();
  if (manager->IsPositionChgMode()) {
    // In this mode, releasing a hold ends here, so looking at a card's details neither selects nor
    // swaps it.
    if (_isActiveCharaDetail) {
      manager->PlaySe(TeamSelectManager::SE_TAP);
      return;
    }
    const int32_t selected = editor.GetSelectMemberNum();
    if (selected != -1) {
      // Bench and starter places share index values, so the bench flag is compared too: bench
      // place 2 is not starter place 2. A second tap on the selected place leaves the selection as
      // it is.
      if (selected == _posIndex && editor.GetSelectIsBench() == _isBench) {
        manager->PlaySe(TeamSelectManager::SE_TAP);
        return;
      }
      // Copied before ClearCursor, so the swap gets the selection as it stood, whatever that call
      // resets.
      const bool selected_bench = editor.GetSelectIsBench();
      editor.ClearCursor();
      editor.SwapDeckChara(selected, selected_bench, _posIndex, _isBench);
      return;
    }
  }
  // Reached outside position-change mode, or inside it with nothing selected yet: this place
  // becomes the selection.
  manager->PlaySe(TeamSelectManager::SE_TAP);
  editor.SetSelectPositionIndex(_posIndex, _isBench ? POSITION_TYPE::BENCH : POSITION_TYPE::STAMEN);
  editor.ShowSelectedCharaDetail();
  manager->UpdateCharaList();
}

void TeamCharaUnit::ReadProperties(const engine::PropertyReader& reader) {
  ButtonAction::ReadProperties(reader);
  // Parts are bound by field name, so renaming one of these members means changing the layout
  // templates as well.
  PITCH_BIND_PARTS(reader, _icon, _icon_cursor, _icon_rate, _swap_circle, _specialPointUpObj,
                   _caption, _icon_position);
}

PITCH_REGISTER_COMPONENT(TeamCharaUnit)

}  // namespace Team
