#include "chara/growth/costume/CharaAppearance.h"

#include "chara/detail/hub/CharaMenu.h"
#include "chara/detail/training/TrainingWeb.h"
#include "chara/growth/costume/CharaAppearanceUnit.h"
#include "chara/growth/favor/ConfirmCharaFavor.h"
#include "core/game/GameMgr.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "display/sound/AudioManager.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "net/request/HttpLoader.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction.h"

namespace Chara {

namespace {

constexpr const char* kKey = "exe_chara_appearance";
constexpr float kRowStepY = 1.35f;

GameLib::GameMgr* Mgr() {
  return GameLib::GameMgr::IsCreated() ? GameLib::GameMgr::GetInstance().get() : nullptr;
}

}  // namespace

void CharaAppearance::Init(Action help, ChangeTabAction change_tab, UpdateRoutine update_routine,
                           CostumeAction open_ability, Action open_ability_help) {
  _help = std::move(help);
  _changeTab = std::move(change_tab);
  _charaUpdateCoroutine = std::move(update_routine);
  _openAbilityPage = std::move(open_ability);
  _openAbilityHelpDialog = std::move(open_ability_help);
  engine::ObjRef<CharaAppearance> self(this);
  if (_button_help) {
    _button_help->SetDecisionState(ButtonAction::State::NONE);
    _button_help->SetActionFunction([self] {
      if (self && self->_help) self->_help();
    });
  }
  if (_button_reset) {
    _button_reset->SetDecisionState(ButtonAction::State::NONE);
    _button_reset->SetActionFunction([self] {
      if (self) self->UpdateData(true, true);
    });
  }
}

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

void CharaAppearance::UpdateData(bool /*stop_effects*/, bool /*bar*/) {
  GameLib::GameMgr* mgr = Mgr();
  const auto card = mgr ? mgr->GetCharaData(_man_id) : nullptr;
  if (_text_favor) _text_favor->SetText(card ? Common::GetValueCommaStr(card->favor()) : "0");
  FillList();
}

void CharaAppearance::FillList() {
  GameLib::GameMgr* mgr = Mgr();
  const auto card = mgr ? mgr->GetCharaData(_man_id) : nullptr;
  size_t index = 0;
  if (card) {
    const std::string worn =
        card->_now_appearance_user_data ? card->_now_appearance_user_data->Appearance() : "";
    engine::ObjRef<CharaAppearance> self(this);
    for (const auto& [key, costume] : card->_appearance_data) {
      if (!costume) continue;
      if (index == _rows.size()) {
        engine::SceneObject* made =
            _list ? engine::Instantiate(CharaAppearanceUnit::TEMPLATE, _list.get()) : nullptr;
        auto* row = made ? made->GetComponent<CharaAppearanceUnit>() : nullptr;
        if (!row) {
          engine::LogError(std::string("CharaAppearance: no row from ") +
                           CharaAppearanceUnit::TEMPLATE);
          break;
        }
        made->SetName("row_" + std::to_string(_rows.size()));
        _rows.emplace_back(row);
      }
      CharaAppearanceUnit* row = _rows[index].get();
      row->gameObject()->SetActive(true);
      row->gameObject()->SetLocalPosition({0.0f, -static_cast<float>(index) * kRowStepY, 0.0f});
      row->Init(nullptr, costume, key == worn, *card, this, false);
      row->SetChangeTabAction([self](int32_t menu, std::optional<std::string> param) {
        if (self && self->_changeTab) self->_changeTab(menu, std::move(param));
      });
      ++index;
    }
  }
  for (size_t rest = index; rest < _rows.size(); ++rest)
    if (_rows[rest]) _rows[rest]->gameObject()->SetActive(false);
}

void CharaAppearance::Open() {
  gameObject()->SetActive(true);
}

void CharaAppearance::Close() {
  gameObject()->SetActive(false);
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

void CharaAppearance::ExeAppearanceEquip(const StdChara::AppearanceUserData& costume) {
  if (_equipping) return;
  if (GameLib::GameMgr* mgr = Mgr()) mgr->StartIndicatorPanel(0.5f);
  StartRoutine(EquipRoutine(_man_id, costume.Appearance()));
}

engine::Routine CharaAppearance::EquipRoutine(int32_t man_id, std::string appearance) {
  std::weak_ptr<bool> alive = _alive;
  _equipping = true;
  Training::EnableBackKey(false);
  if (_charaUpdateCoroutine) co_await _charaUpdateCoroutine();
  Dict form;
  form.Set("man_id", man_id);
  form.Set("appearance", appearance);
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest(kKey, Common::GetWebServerURL(EXE_URL), &form);
  loader->StartRequest();
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  if (!alive.lock()) co_return;
  // The card's new costume came with the answer's card update; a failure has shown its panel.
  const bool failed = loader->IsError();
  if (GameLib::GameMgr* mgr = Mgr()) {
    mgr->EndIndicatorPanel();
    mgr->StartIndicatorPanel(0.0f);
  }
  if (!failed) {
    co_await engine::WaitSeconds{_wait_time};
    if (!alive.lock()) co_return;
    AudioManager::PlaySe("se_0103");
  }
  UpdateData(false, false);
  if (GameLib::GameMgr* mgr = Mgr()) mgr->EndIndicatorPanel();
  Training::EnableBackKey(true);
  _equipping = false;
}

void CharaAppearance::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("_list", _list);
  reader.Bind("_text_favor", _text_favor);
  reader.Bind("_button_reset", _button_reset);
  reader.Bind("_button_help", _button_help);
}

PITCH_REGISTER_COMPONENT(CharaAppearance)

}  // namespace Chara
