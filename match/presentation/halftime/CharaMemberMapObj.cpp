// The half-time formation map.
#include "match/presentation/halftime/CharaMemberMapObj.h"

#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "display/text/TextUnit.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "foundation/common/CommonConfig.h"
#include "foundation/record/Value.h"
#include "match/presentation/halftime/CharaHT.h"
#include "match/sim/Chara.h"
#include "net/codec/ReadStatus.h"
#include "team/card/CharaDetailWindow.h"
#include "team/card/TeamCharaDetail.h"

namespace LeagueHalfTime2 {

namespace {

// Keeps the half-time line-up in three forms that must agree: the players read from the saved
// match, the slots on the map, and a MemberChangeData that records who plays where. Setup must run
// first because it makes the slots; then the saved match fills them, and SetupImage brings the
// icons. A tap selects a player or, in change mode, may swap two, which updates the record and the
// slots together. Undo, reset and reload go the other way: LoadMemberChangeData rebuilds the slots
// from a record.
constexpr float kLayoutScale = 100.0f;
constexpr float kBenchStep = -0.8f;

// A missing object or label is passed over without a message.
void SetLabel(engine::SceneObject* root, std::string_view path, const std::string& text) {
  engine::SceneObject* obj = root ? root->Find(path) : nullptr;
  if (auto* label = obj ? obj->GetComponent<TextUnit>() : nullptr) label->SetText(text);
}

template <class T>
T* ComponentAt(engine::SceneObject* scene, std::string_view path) {
  engine::SceneObject* obj = scene ? scene->Find(path) : nullptr;
  return obj ? obj->GetComponent<T>() : nullptr;
}

}  // namespace

// False, with a log entry, when the formation, the slot template or a slot base is missing; the
// slot list is then empty. The detail window and the detail panel may be absent, and their users
// test for that.
bool CharaMemberMapObj::Setup(CharaMemberMapRoot* root, engine::SceneObject* scene,
                              int32_t formation_id, engine::SceneObject* slot_template) {
  _root = root;
  _chara_obj_list.clear();
  engine::SceneObject* self = gameObject();
  _total_bonus_point_obj = self->Find("PointUpTotal");
  _filed_chara_base_obj = self->Find("FieldCharaObjBase");
  _bench_chara_base_obj = self->Find("BenchCharaObjBase");
  _chara_detail_window = ComponentAt<Team::CharaDetailWindow>(scene, "PlayerDetailWindow");
  _team_chara_detail = ComponentAt<Team::TeamCharaDetail>(scene, "selected_player");
  _formation_node = GameLib::GameMgr::GetFormationMasterData()->GetFormationDataNode(formation_id);
  if (!_formation_node) {
    engine::LogError("CharaMemberMapObj: no formation " + std::to_string(formation_id));
    return false;
  }
  if (!slot_template || !_filed_chara_base_obj || !_bench_chara_base_obj) {
    engine::LogError("CharaMemberMapObj: the layout lacks the slot template or a slot base");
    return false;
  }
  for (int32_t i = 0; i < CHARA_MEMBER_MAX; ++i) {
    const bool field = i < CHARA_FIELD_NUM;
    engine::SceneObject* obj = engine::Instantiate(
        slot_template, field ? _filed_chara_base_obj.get() : _bench_chara_base_obj.get());
    obj->SetName("IconObj" + std::to_string(i));
    // A field slot takes its place from the formation. Bench slots form a column: slot 13 is the
    // third, at -0.8 * 2, which the scale below turns into y = -160.
    const engine::Vec2 at =
        field ? _formation_node->_pos_ary[static_cast<std::size_t>(i)]
              : engine::Vec2{0.0f, kBenchStep * static_cast<float>(i - CHARA_FIELD_NUM)};
    obj->SetLocalPosition({at.x * kLayoutScale, at.y * kLayoutScale, 0.0f});
    auto* slot = obj->GetOrAddComponent<CharaObj>();
    // The formation is asked with an index counted from 1, so slot 0 passes 1.
    slot->Setup(this, i,
                static_cast<int32_t>(_formation_node->GetPosition_fromPositionIndex(i + 1)));
    // Slots are added in index order, and GetFindCharaObj_fromIndex relies on list place and slot
    // index being the same.
    _chara_obj_list.emplace_back(slot);
  }
  return true;
}

// None only when "player_ary" is missing or is no dictionary. A record without a text id, or whose
// card the root cannot find, is left out without a message. A record that fails to load in full is
// logged, but its player stays in the list.
std::optional<std::vector<std::shared_ptr<CharaHT>>> CharaMemberMapObj::ReadPlayers(
    const Dict& play_data) const {
  const Value* ary = play_data.Find("player_ary");
  const Dict* records = ary ? ary->TryGetDict() : nullptr;
  if (!records) {
    engine::LogError("CharaMemberMapObj: the saved match has no \"player_ary\"");
    return std::nullopt;
  }
  std::vector<std::shared_ptr<CharaHT>> players;
  for (const auto& [name, value] : *records) {
    const Dict* record = value.TryGetDict();
    const Value* id = record ? record->Find("global_man_id") : nullptr;
    if (!id || !id->IsText()) continue;
    const CharaMemberMapRoot::FoundCard found =
        _root->GetFindCharaDataEx(std::string(id->AsText()));
    if (!found.card) continue;
    auto chara = std::make_shared<LeagueGame2::Chara>(false);
    chara->Init(nullptr);
    // The card's data goes in before the saved record, which is then applied to the same player.
    chara->SetData(found.card);
    if (const std::string why = chara->SetData_fromMetaObj(*record); !why.empty())
      engine::LogError("CharaMemberMapObj: player record " + name + ": " + why);
    players.push_back(std::make_shared<CharaHT>(std::move(chara), found.card, found.index));
  }
  return players;
}

bool CharaMemberMapObj::SetData_fromLeagueGameDataPlayerAry(const Dict& play_data) {
  auto players = ReadPlayers(play_data);
  if (!players) return false;
  // The old list is replaced only after the reading has succeeded, so a failure leaves the map as
  // it was.
  _chara_data_list = std::move(*players);
  for (const auto& player : _chara_data_list) {
    // Players go to their start slots first. LoadMemberChangeData below then moves them to where
    // the line-up has them.
    if (CharaObj* slot = GetFindCharaObj_fromIndex(player->GetDefaultStartIndex()))
      slot->SetCharaHT(player, false);
  }
  MemberChangeData lineup;
  bool read = false;
  if (const Value* saved = play_data.Find("member_change_data"); saved && saved->IsDict()) {
    ReadStatus status;
    lineup.SetData_fromMetaObj(saved->AsDict(), status);
    read = status.ok();
    if (!read) {
      engine::LogError("CharaMemberMapObj: \"member_change_data\": " + status.error());
      // Drops whatever was read before the error, so that the line-up is built afresh from the
      // players instead.
      lineup = MemberChangeData();
    }
  }
  if (!read) {
    std::vector<const CharaHT*> all;
    for (const auto& player : _chara_data_list) all.push_back(player.get());
    lineup.SetData_fromGameData(all);
  }
  // This copy is the state ResetChangeData returns to, and RestoreNewEntrantMarks compares with it
  // to find who came on since.
  _startup_member_change_data = lineup;
  LoadMemberChangeData(lineup);
  return true;
}

// Exchanges the players' records but leaves each player in the slot he holds now, found by id. The
// line-up record is not touched. The new records start without change marks;
// ReloadMemberChangeData can set them again from the line-up.
bool CharaMemberMapObj::UpdateChara_fromLeagueGameDataPlayerAry(const Dict& play_data) {
  auto players = ReadPlayers(play_data);
  if (!players) return false;
  for (const auto& player : *players) {
    CharaObj* slot = GetFindCharaObj_fromGlobalManId(player->GetGlobalManId());
    if (slot) slot->SetCharaHT(player, false);
  }
  _chara_data_list = std::move(*players);
  return true;
}

// Field slots are filled before the bench. The first loop clears the marks of field players, and
// the bench loop then marks those who came on; in the other order those marks would be lost.
void CharaMemberMapObj::LoadMemberChangeData(const MemberChangeData& data) {
  _member_change_data = data;
  const auto& field = _member_change_data.GetFieldGlobalManIdAry();
  for (int32_t k = 0; k < CHARA_FIELD_NUM; ++k) {
    CharaObj* slot = GetFindCharaObj_fromIndex(k);
    if (!slot) continue;
    // A line-up with fewer field ids than slots gives null here, which empties the remaining
    // slots.
    auto player = static_cast<std::size_t>(k) < field.size() ? FindShared(field[k]) : nullptr;
    if (player) player->ResetParam();
    slot->ResetParam();
    slot->SetCharaHT(player, false);
  }
  for (const BenchNode* node : _member_change_data.GetBenchNodeAry_ExeNodeSort()) {
    if (node->GetIndex() < 0 || node->GetIndex() >= MemberChangeData::BENCH_NUM) continue;
    CharaObj* slot = GetFindCharaObj_fromIndex(node->GetIndex() + CHARA_FIELD_NUM);
    if (!slot) continue;
    slot->ResetParam();
    if (node->IsEmpty()) {
      slot->SetCharaHT(nullptr, false);
      continue;
    }
    auto player = FindShared(node->GetGlobalManId());
    if (player) player->ResetParam();
    if (!node->IsChanged()) {
      slot->SetCharaHT(player, false);
      continue;
    }
    // Changes come in their order: a player who came on and went off again ends F_TO_B.
    auto target = FindShared(node->GetTargetGlobalManId());
    // After a change the node still names the player who left the bench, while its target is the
    // one who came off. The bench slot therefore shows the target.
    slot->SetCharaHT(target, false);
    if (player) player->SetChangeStatus(CharaHT::CHANGE_STATUS::B_TO_F);
    if (target) target->SetChangeStatus(CharaHT::CHANGE_STATUS::F_TO_B);
  }
}

// Slots fetch their icons through GetIconSprite, so the new map has to be in place before the
// loop.
void CharaMemberMapObj::SetupImage(std::map<std::string, std::shared_ptr<engine::Sprite>> icons) {
  _icon_sprite_dic = std::move(icons);
  for (const auto& slot : _chara_obj_list) {
    if (CharaObj* s = slot.get()) {
      s->SetupImage();
      s->UpdateUI();
    }
  }
}

std::shared_ptr<CharaHT> CharaMemberMapObj::FindShared(const std::string& global_man_id) const {
  // A player without a match record has an empty id, so an empty search text would otherwise find
  // him.
  if (global_man_id.empty()) return nullptr;
  for (const auto& player : _chara_data_list)
    if (player->GetGlobalManId() == global_man_id) return player;
  return nullptr;
}

CharaHT* CharaMemberMapObj::GetFindCharaHT(const std::string& global_man_id) const {
  return FindShared(global_man_id).get();
}

// Looks at who is in a slot now, not at start places, so the result changes after a swap.
CharaObj* CharaMemberMapObj::GetFindCharaObj_fromGlobalManId(
    const std::string& global_man_id) const {
  for (const auto& slot : _chara_obj_list) {
    CharaObj* s = slot.get();
    if (s && !s->IsEmpty() && s->GetGlobalManId() == global_man_id) return s;
  }
  return nullptr;
}

CharaObj* CharaMemberMapObj::GetFindCharaObj_fromIndex(int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= _chara_obj_list.size()) return nullptr;
  return _chara_obj_list[static_cast<std::size_t>(index)].get();
}

// How many bench changes are still allowed; below 1, UpdateUI holds the bench slots.
int32_t CharaMemberMapObj::GetMemberChangeLimitNum() const {
  return BENCH_CHANGE_NUM - _member_change_data.GetBenchChangeNum();
}

int32_t CharaMemberMapObj::GetFormationPosition(const CharaObj& slot) const {
  if (slot.IsBench() || !_formation_node) return -1;
  return static_cast<int32_t>(_formation_node->GetFormationPosition(slot.GetIndex()));
}

// A selection made in one mode is dropped, so a player picked for his details cannot become half
// of a swap.
void CharaMemberMapObj::SetSelectMode_Change(bool change) {
  _is_select_mode_change = change;
  ResetSelect();
  for (const auto& slot : _chara_obj_list)
    if (CharaObj* s = slot.get()) s->SetClickAction_InHoldMode(change);
}

void CharaMemberMapObj::OnClickCharaIcon(CharaObj& slot) {
  if (_is_select_mode_change)
    OnClickSwap(slot);
  else
    OnClickDetail(slot);
  if (_root) _root->UpdateUI();
}

void CharaMemberMapObj::OnPressedClickCharaIcon(CharaObj& slot) {
  if (const auto& chara = slot.GetCharaHT())
    StartCharaDetailWindow(*chara, GetFormationPosition(slot));
}

// A second tap on the selected player closes the panel. Players are compared by id, not by slot.
void CharaMemberMapObj::OnClickDetail(CharaObj& tapped) {
  CharaObj* selected = _select_chara_obj.get();
  if (selected && selected->GetGlobalManId() == tapped.GetGlobalManId())
    SelectChara(nullptr);
  else
    SelectChara(&tapped);
}

// Works through the cases in order: a held slot does nothing, a first tap selects, and a tap on
// the selected player clears the selection. Two bench players, or two field players where the root
// forbids position changes, only move the selection to the tapped one. What remains can be
// swapped.
void CharaMemberMapObj::OnClickSwap(CharaObj& tapped) {
  CharaObj* selected = _select_chara_obj.get();
  if (tapped.IsHold()) return;
  if (!selected) return SelectChara(&tapped);
  if (selected->GetGlobalManId() == tapped.GetGlobalManId()) return SelectChara(nullptr);
  if (selected->IsBench() && tapped.IsBench()) return SelectChara(&tapped);
  const bool both_field = selected->IsField() && tapped.IsField();
  if (both_field && !(_root && _root->IsEnableFieldPositionChange())) return SelectChara(&tapped);
  // In a bench and field pair the field slot must hold a player, as a change needs someone to go
  // off.
  if (!both_field && (selected->IsField() ? selected : &tapped)->IsEmpty()) return;
  SwapSlots(*selected, tapped);
}

void CharaMemberMapObj::SwapSlots(CharaObj& selected, CharaObj& tapped) {
  // Stored before anything is altered, so that undo returns to the line-up before this swap.
  BackupMemberChangeData();
  // In a mixed pair "from" is the bench slot whichever was tapped first: with the bench player
  // selected and a field player tapped, "from" is the selected one. For two field slots it is the
  // tapped one.
  CharaObj& from = tapped.IsBench() || selected.IsField() ? tapped : selected;
  CharaObj& to = &from == &tapped ? selected : tapped;
  from.SetSelect(false);
  to.SetSelect(false);
  // The record is updated while both players are still in their old slots; after SwapCharaData
  // below, the two slots would name them the other way round.
  _member_change_data.UpdateCharage(from, to);
  // Only a bench change sets marks; two field players trading places get none. The marks are set
  // through the slots before the swap, so the bench player gets B_TO_F and the field player
  // F_TO_B.
  if (from.IsBench()) {
    from.SetCharaHTChangeStatus(static_cast<int32_t>(CharaHT::CHANGE_STATUS::B_TO_F), true);
    to.SetCharaHTChangeStatus(static_cast<int32_t>(CharaHT::CHANGE_STATUS::F_TO_B), false);
  }
  CharaObj::SwapCharaData(from, to);
  SelectChara(nullptr);
  if (_root) _root->UpdateUI();
}

// Tells whether a candidate may be swapped with the selected player; in change mode UpdateUI holds
// the slots that fail. A player who has just come on may trade only with field slots. A bench
// player may replace a field player, but not one who has just come on. Other field players accept
// any candidate.
bool CharaMemberMapObj::IsIconChangeOk(const CharaObj* selected, const CharaObj& candidate) const {
  if (!selected || selected == &candidate) return true;
  if (selected->IsCharaHTNewBenchToFiledUpdate()) return candidate.IsField();
  if (selected->IsBench())
    return candidate.IsField() && !candidate.IsCharaHTNewBenchToFiledUpdate();
  return true;
}

void CharaMemberMapObj::SelectChara(CharaObj* slot) {
  // The old mark is cleared before the new one is set, so choosing the same slot again leaves it
  // marked.
  if (CharaObj* previous = _select_chara_obj.get()) previous->SetSelect(false);
  Team::TeamCharaDetail* panel = _team_chara_detail.get();
  if (!slot) {
    _select_chara_obj = engine::ObjRef<CharaObj>();
    if (panel) panel->gameObject()->SetActive(false);
    return;
  }
  _select_chara_obj = engine::ObjRef<CharaObj>(slot);
  slot->SetSelect(true);
  if (panel) {
    panel->gameObject()->SetActive(true);
    panel->SetCharaDetail(slot->GetCharaDataEx(), GetFormationPosition(*slot), 0, true);
  }
}

void CharaMemberMapObj::ResetSelect() {
  // Clears the mark on all slots, as SelectChara only knows the one it remembers.
  for (const auto& slot : _chara_obj_list)
    if (CharaObj* s = slot.get()) s->SetSelect(false);
  SelectChara(nullptr);
}

void CharaMemberMapObj::BackupMemberChangeData() {
  // The list never holds more than one line-up, so undo goes back a single step.
  _member_change_backup_list.clear();
  _member_change_backup_list.push_back(_member_change_data);
}

void CharaMemberMapObj::RestorMemberChangeData() {
  if (_member_change_backup_list.empty()) return;
  // Copied first because BackupMemberChangeData empties the list. It then stores the current
  // line-up, so a second call brings back what the first one undid: with A stored and B current, A
  // becomes current and B stored.
  const MemberChangeData undo = _member_change_backup_list.front();
  BackupMemberChangeData();
  LoadMemberChangeData(undo);
  RestoreNewEntrantMarks();
  SelectChara(nullptr);
  UpdateUI();
}

// Rebuilds slots and marks from the current line-up and leaves the stored undo step alone.
void CharaMemberMapObj::ReloadMemberChangeData() {
  const MemberChangeData current = _member_change_data;
  LoadMemberChangeData(current);
  // Needed after each rebuild that keeps changes of this visit, since loading resets the players'
  // entrant marks.
  RestoreNewEntrantMarks();
}

void CharaMemberMapObj::RestoreNewEntrantMarks() {
  // Whoever came on from the bench during this visit is an entrant again.
  for (const BenchNode& node : _startup_member_change_data.GetBenchNodeAry()) {
    // Skips empty bench places and changes already present in the opening line-up, which were not
    // made during this visit.
    if (node.IsEmpty() || node.IsChanged()) continue;
    if (_member_change_data.GetGlobalManIdAryIndex(node.GetGlobalManId()) < 0) continue;
    if (CharaHT* player = GetFindCharaHT(node.GetGlobalManId()))
      player->SetBenchToFieldNewUpdate(true);
  }
}

void CharaMemberMapObj::ResetChangeData() {
  // With the stored line-up gone, a reset cannot be undone. No entrant marks are restored, because
  // the opening line-up holds no change made in this visit.
  _member_change_backup_list.clear();
  LoadMemberChangeData(_startup_member_change_data);
  SelectChara(nullptr);
  UpdateUI();
}

void CharaMemberMapObj::UpdateUI() {
  CharaObj* selected = _select_chara_obj.get();
  for (const auto& ref : _chara_obj_list) {
    CharaObj* slot = ref.get();
    if (!slot) continue;
    // An empty slot is hidden and needs no redraw or selection hold.
    slot->SetActive(!slot->IsEmpty());
    if (slot->IsEmpty()) continue;
    slot->UpdateUI();
    // Outside change mode this hold is always lifted, so each filled slot can be tapped for its
    // details.
    slot->SetHold(CharaObj::HOLD_LV::SELECT,
                  _is_select_mode_change && !IsIconChangeOk(selected, *slot));
  }
  const int32_t rest = GetMemberChangeLimitNum();
  SetLabel(gameObject(), "rest/_dyText_rest", std::to_string(rest));
  for (int32_t i = CHARA_FIELD_NUM; i < CHARA_MEMBER_MAX; ++i)
    if (CharaObj* slot = GetFindCharaObj_fromIndex(i))
      slot->SetHold(CharaObj::HOLD_LV::SYS, rest < 1);
  if (_root) _root->SetActiveUndoButton(HasUndo());
  UpdateTotals();
}

void CharaMemberMapObj::UpdateTotals() {
  _event_bonus_point_total = 0;
  _team_btl_bonus_point_total = 0;
  // Only field slots count, so a swap with the bench changes the totals. Without a root the loop
  // does not run and both totals stay 0.
  for (int32_t i = 0; i < CHARA_FIELD_NUM && _root; ++i) {
    CharaObj* slot = GetFindCharaObj_fromIndex(i);
    if (!slot || !slot->GetCharaHT()) continue;
    _event_bonus_point_total += _root->GetCalcEventBonusPoint(*slot->GetCharaHT());
    _team_btl_bonus_point_total += _root->GetCalcTeamBtlBonusPoint(*slot->GetCharaHT());
  }
  engine::SceneObject* total = _total_bonus_point_obj.get();
  if (!total) return;
  const bool team_battle = _root && _root->IsTeamBtl();
  engine::SetShown(total->Find("type_event"), !team_battle);
  engine::SetShown(total->Find("type_teamBattle"), team_battle);
  // A total of 12 reads "+12" in a team battle and "+12%" otherwise.
  SetLabel(total, "_dyText_point",
           team_battle ? "+" + std::to_string(_team_btl_bonus_point_total)
                       : "+" + std::to_string(_event_bonus_point_total) + "%");
}

// Does nothing without a window or a card. The asset key is renewed through the root before the
// window opens.
void CharaMemberMapObj::StartCharaDetailWindow(const CharaHT& chara, int32_t formation_pos) {
  Team::CharaDetailWindow* window = _chara_detail_window.get();
  if (!window || !chara.GetCharaDataEx()) return;
  if (_root) Team::CharaDetailWindow::asset_key(_root->GenerateLoadingKeyAndRelease());
  window->OpenDetailWindow(this, chara.GetCharaDataEx(),
                           Team::CharaDetailWindow::DETAIL_TYPE::STATUS, formation_pos, nullptr,
                           true);
}

// A player without an entry, as before SetupImage has run, gets the dummy picture instead of null.
std::shared_ptr<engine::Sprite> CharaMemberMapObj::GetIconSprite(const CharaHT& chara) {
  if (auto it = _icon_sprite_dic.find(chara.GetGlobalManId()); it != _icon_sprite_dic.end())
    return it->second;
  return CommonConfig::DummySprite();
}

std::shared_ptr<engine::Sprite> CharaMemberMapObj::GetUISprite(std::string_view sheet,
                                                               std::string_view name) {
  return _root ? _root->GetUISprite(sheet, name) : nullptr;
}

// The flag tells a team battle bonus from an event one, the same distinction UpdateTotals makes
// for its label.
CharaObjOwner::Bonus CharaMemberMapObj::GetBonus(const CharaHT& chara) {
  if (!_root) return {};
  if (_root->IsTeamBtl()) return {_root->GetCalcTeamBtlBonusPoint(chara), true};
  return {_root->GetCalcEventBonusPoint(chara), false};
}

}  // namespace LeagueHalfTime2
