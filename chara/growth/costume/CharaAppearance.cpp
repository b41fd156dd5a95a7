/*
 * Runs the costume tab: it lists the card's costumes, previews them on the navigator and equips
 * one through a server request. Init wires the callbacks and the row pool, and Setup then picks
 * the card and calls UpdateData, the common refresh for navigator, favour count and list. The list
 * holds costume keys, and BindRow looks the costume up again in the current card whenever a row is
 * bound. Equipping runs as a routine that sends the request, waits for voice lines and icons, and
 * ends in the same refresh.
 */
#include "chara/growth/costume/CharaAppearance.h"

#include <algorithm>

#include "assets/load/CharaAssetLoads.h"
#include "chara/detail/ViewParts.h"
#include "chara/detail/hub/CharaDetail.h"
#include "chara/detail/hub/CharaMenu.h"
#include "chara/detail/training/TrainingWeb.h"
#include "chara/growth/costume/CharaAppearanceDetail.h"
#include "chara/growth/costume/CharaAppearanceUnit.h"
#include "chara/growth/favor/ConfirmCharaFavor.h"
#include "core/game/GameMgr.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/StdChara.h"
#include "display/sound/AudioManager.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "navi/navi/NaviChara.h"
#include "net/request/HttpLoader.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/PooledRows.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListBar.h"
#include "ui/list/ScrollControlListObject.h"

namespace Chara {

namespace {

constexpr const char* kKey = "exe_chara_appearance";
constexpr auto kOther = NaviCharaDefs::EFFECT::OTHER;
// The detail pop-up's button that shows her in the costume.
constexpr const char* kPreviewButton = "Dialog/btn_preview";

}  // namespace

// The handlers hold an ObjRef to the tab and test it first, so a press after the tab is gone does
// nothing.
void CharaAppearance::Init(Action help, ChangeTabAction change_tab, UpdateRoutine update_routine,
                           CostumeAction open_ability, Action open_ability_help) {
  _help = std::move(help);
  _changeTab = std::move(change_tab);
  _charaUpdateCoroutine = std::move(update_routine);
  _openAbilityPage = std::move(open_ability);
  _openAbilityHelpDialog = std::move(open_ability_help);
  engine::ObjRef<CharaAppearance> self(this);
  Parts::Bind(_button_help, [self] {
    if (self && self->_help) self->_help();
  });
  // The reset button is a plain refresh: it puts the navigator back into the card's own costume
  // after a preview.
  Parts::Bind(_button_reset, [self] {
    if (self) self->UpdateData(true, true);
  });
  InitList();
  if (_appearance_detail) _appearance_detail->OffBase();
}

void CharaAppearance::InitList() {
  ScrollControlList* list = _list.get();
  // Rows that already exist are kept, so a second Init does not build another pool.
  if (!list || !_rows.empty()) return;
  engine::ObjRef<CharaAppearance> self(this);
  PooledRows::Make<CharaAppearanceUnit>(
      *list, CharaAppearanceUnit::TEMPLATE, POOL_ROWS, "row_", "CharaAppearance",
      [self](CharaAppearanceUnit& row, const ScrollControlList::Data& data) {
        // The cast is unchecked, so FillList must store nothing but shared strings as list data.
        if (self) self->BindRow(row, *std::static_pointer_cast<std::string>(data));
      },
      _rows);
}

std::vector<CharaAppearanceUnit*> CharaAppearance::GetRows() const {
  return PooledRows::Shown(_rows);
}

void CharaAppearance::SetNaviChara(NaviChara* navi) { _navi_chara = navi; }

// The favour dialog and the navigator must be set before this call; otherwise the dialog does not
// get the card id and the first refresh leaves her out.
void CharaAppearance::Setup(int32_t man_id) {
  _man_id = man_id;
  if (_transfer) {
    engine::ObjRef<CharaAppearance> self(this);
    _transfer->Init(man_id, [self] {
      if (self) self->UpdateData(true, true);
    });
  }
  UpdateData(true, true);
}

// With stop_effects false a running effect plays on, and with bar false the scroll bar keeps its
// scale. The equip routine passes false for both, so that its own effect survives the refresh.
void CharaAppearance::UpdateData(bool stop_effects, bool bar) {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  const auto card = mgr ? mgr->GetCharaData(_man_id) : nullptr;
  if (NaviChara* navi = _navi_chara.get(); navi && card) {
    navi->SetChara(card->_chara_id, card->_pose, card->_costume,
                   static_cast<int32_t>(StdChara::FACE::BASIC), false, true);
    if (stop_effects) navi->StopEffectAll(false);
  }
  if (_text_favor) _text_favor->SetText(card ? Common::GetValueCommaStr(card->favor()) : "0");
  CloseDetail();
  FillList(bar);
}

void CharaAppearance::FillList(bool bar) {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  const auto card = mgr ? mgr->GetCharaData(_man_id) : nullptr;
  if (!_list) return;
  // One entry per owned costume, in the card record's order; rows bind by costume key.
  std::vector<ScrollControlList::Data> entries;
  // Without a card the entries stay empty, and setting them still clears the costumes of an
  // earlier card from the list.
  if (card)
    for (const auto& [key, costume] : card->_appearance_data)
      if (costume) entries.push_back(std::make_shared<std::string>(key));
  _list->SetBaseObjectList(entries);
  _list->UpdateBaseObject(true, true);
  if (bar)
    if (ScrollControlListBar* scroll_bar = _list->GetBar()) scroll_bar->SetScale();
}

// Looks the key up at bind time, so a row shows the card's present data and not what it held when
// the list was filled. If the card or costume is gone, the row is left untouched.
void CharaAppearance::BindRow(CharaAppearanceUnit& row, const std::string& key) {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  const auto card = mgr ? mgr->GetCharaData(_man_id) : nullptr;
  if (!card) return;
  const auto found = card->_appearance_data.find(key);
  if (found == card->_appearance_data.end() || !found->second) return;
  const std::string worn =
      card->_now_appearance_user_data ? card->_now_appearance_user_data->Appearance() : "";
  row.Init(nullptr, found->second, key == worn, *card, this, false);
  engine::ObjRef<CharaAppearance> self(this);
  row.SetChangeTabAction([self](int32_t menu, std::optional<std::string> param) {
    if (self && self->_changeTab) self->_changeTab(menu, std::move(param));
  });
}

void CharaAppearance::Open() {
  gameObject()->SetActive(true);
}

void CharaAppearance::Close() {
  if (_navi_chara) _navi_chara->StopEffectAll(false);
  CloseDetail();
  gameObject()->SetActive(false);
}

void CharaAppearance::CloseDetail() {
  if (_appearance_detail && _appearance_detail->IsActive()) _appearance_detail->Off();
}

// Needs the detail pop-up and a card, else nothing opens. The preview button is optional, and its
// handler is set at each opening to match the costume shown.
void CharaAppearance::OpenDetail(const StdChara::AppearanceUserData& costume) {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  const auto card = mgr ? mgr->GetCharaData(_man_id) : nullptr;
  if (!_appearance_detail || !card) return;
  _appearance_detail->SetParam(costume, *card);
  if (engine::SceneObject* preview = _appearance_detail->gameObject()->Find(kPreviewButton))
    if (auto* button = preview->GetComponent<ButtonAction>()) {
      engine::ObjRef<CharaAppearance> self(this);
      // Pose and outfit are copied because the handler runs long after this call, when the costume
      // reference may no longer be valid.
      button->SetActionFunction([self, pose = costume._pose, outfit = costume._costume] {
        if (self) self->UpdateNaviChara(pose, outfit);
      });
    }
  _appearance_detail->On();
}

// Changes only the navigator's picture: the card is not altered and nothing is sent, so the next
// UpdateData undoes it.
void CharaAppearance::UpdateNaviChara(int32_t pose, int32_t costume) {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  const auto card = mgr ? mgr->GetCharaData(_man_id) : nullptr;
  if (_navi_chara && card)
    _navi_chara->SetChara(card->_chara_id, pose, costume,
                          static_cast<int32_t>(StdChara::FACE::BASIC), false, true);
  CloseDetail();
}

void CharaAppearance::OpenTransfer(const StdChara::AppearanceUserData& costume) {
  if (_transfer) _transfer->Open(costume.Appearance());
}

void CharaAppearance::OpenAbilityPage(const StdChara::AppearanceUserData& costume) {
  if (_openAbilityPage) _openAbilityPage(costume);
}

void CharaAppearance::OpenAbilityHelpDialog() {
  if (_openAbilityHelpDialog) _openAbilityHelpDialog();
}

// Ignored while an equip is running. The card id and costume key go in by value, because the
// routine outlives this call and the costume reference.
void CharaAppearance::ExeAppearanceEquip(const StdChara::AppearanceUserData& costume) {
  if (_equipping) return;
  GameLib::GameMgr::ShowIndicator(true);
  StartRoutine(EquipRoutine(_man_id, costume.Appearance()));
}

engine::Routine CharaAppearance::EquipRoutine(int32_t man_id, std::string appearance) {
  // The tab owns the only lasting shared pointer, so the lock fails once the tab is destroyed. It
  // is tested after the waits that follow the request, before members are used again.
  std::weak_ptr<bool> alive = _alive;
  _equipping = true;
  Training::EnableBackKey(false);
  if (_navi_chara) _navi_chara->StopEffect(kOther);
  if (_charaUpdateCoroutine) co_await _charaUpdateCoroutine();
  Dict form;
  form.Set("man_id", man_id);
  form.Set("appearance", appearance);
  auto loader = Training::Send(kKey, EXE_URL, &form);
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  if (!alive.lock()) co_return;
  // The card's new costume came with the answer's card update; a failure has shown its panel.
  const bool failed = loader->IsError();
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  if (const auto card = mgr ? mgr->GetCharaData(man_id) : nullptr) {
    // Her lines of the costume she wears now; the status page builds its list afresh.
    NaviChara::CharaLoadData entry;
    entry._charaId = card->_chara_id;
    entry._isUsersChara = true;
    NaviChara::LoadSerifData(this, {entry});
    while (NaviChara::IsLoadingSerifData()) co_await engine::NextFrame{};
    if (!alive.lock()) co_return;
    CharaDetail::_update_navi_serif = false;
  }
  // Waits for the icons before the refresh below binds the rows again.
  GameLib::CharaAssetLoads* icons = GameLib::CharaAssetLoads::GetInstance().get();
  while (icons->IsLoading_CharaIcon()) co_await engine::NextFrame{};
  if (!alive.lock()) co_return;
  // The manager is fetched anew after the waits. The panel is put up again at once and stays until
  // the refresh is done.
  if ((mgr = GameLib::GameMgr::IfCreated())) {
    mgr->EndIndicatorPanel();
    mgr->StartIndicatorPanel(0.0f);
  }
  if (!failed) {
    // The effect starts first, and after _wait_time (0.7 seconds unless changed) the sound plays
    // and the refresh changes her costume, so the change falls within the effect.
    if (_navi_chara) _navi_chara->SetEffect(kOther, false);
    co_await engine::WaitSeconds{_wait_time};
    if (!alive.lock()) co_return;
    AudioManager::PlaySe("se_0103");
  }
  UpdateData(false, false);
  if ((mgr = GameLib::GameMgr::IfCreated())) mgr->EndIndicatorPanel();
  // The back key and the equip flag are released last, after the refresh, so no second equip can
  // start while the rows are being rebuilt.
  Training::EnableBackKey(true);
  _equipping = false;
}

void CharaAppearance::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _list, _appearance_detail, _text_favor, _button_reset, _button_help);
}

PITCH_REGISTER_COMPONENT(CharaAppearance)

}  // namespace Chara
