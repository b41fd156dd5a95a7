/*
 * Runs the training confirmation from opening to the server's answer. Open fills the panel and
 * binds the buttons to the card and menus it was given; a press goes to ExeTraining, which starts
 * TrainingRoutine, or in the tutorial to TutorialStep. The routine sends the form, brings the
 * user's menus, hearts and campaign data up to date, waits for a staff heroine's assets and hands
 * the result to the owner. Init comes before Open, because it sets the owner and finds the
 * game-count labels. _isUnderWebAccess keeps to one request at a time, and _alive tells the
 * routine after a wait whether the dialog still exists.
 */
#include "chara/detail/training/ConfirmCharaTraining.h"

#include "assets/load/GameAssetMgr.h"
#include "chara/detail/ViewParts.h"
#include "chara/detail/training/TrainingOwner.h"
#include "chara/detail/training/TrainingWeb.h"
#include "core/game/GameMgr.h"
#include "data/Def.h"
#include "data/campaign/CampaignData.h"
#include "data/chara/CharaDataEx.h"
#include "data/user/UserDataManager.h"
#include "display/icon/ObjectIcon.h"
#include "display/widget/NumberDisp.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "net/request/HttpLoader.h"
#include "ui/control/ButtonAction.h"

namespace Chara {

namespace {

using Parts::Bind;
using Parts::Text;

using GameLib::TrainingData::TrainingUserData;
constexpr const char* kIconTemplate = "Prefabs/Common/Icon";
constexpr const char* kKey = "exe_chara_training";
constexpr float kIconStepX = 1.01f;

engine::TextLabel* LabelAt(engine::SceneObject* root, const char* path) {
  engine::SceneObject* obj = root ? root->Find(path) : nullptr;
  return obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
}
// Without a GameMgr the user counts as holding 0 hearts, so at a cost of 300 Open shows the
// not-enough button.
int64_t HeartsHeld() {
  return GameLib::GameMgr::IsCreated() ? GameLib::GameMgr::GetInstance()->GetVirtualCurrancySum()
                                       : 0;
}

}  // namespace

// A missing constant costs 300. So does text that std::stoi cannot read or that does not fit an
// int, and that case is logged.
int32_t ConfirmCharaTraining::TokenCost() {
  const auto text = GameLib::Def::GetConstData("COST_TRAINING_NOT_FAILURE");
  try {
    return text ? std::stoi(*text) : 300;
  } catch (const std::exception&) {
    engine::LogError("ConfirmCharaTraining: COST_TRAINING_NOT_FAILURE is no number: " + *text);
    return 300;
  }
}

void ConfirmCharaTraining::Init(TrainingOwner* owner, bool tutorial) {
  _owner = owner;
  _tutorial_flg = tutorial;
  engine::SetShown(_obj_confirm_token, false);
  engine::SceneObject* games = gameObject()->Find("Dialog/set/status/status_4");
  _textGameNumBefore = LabelAt(games, "_dytext_status");
  _textGameNumAfter = LabelAt(games, "status/_dytext_status_change");
  _textGameNumAfterNone = LabelAt(games, "status/_dytext_status_no_change");
  engine::SetShown(_btn_submit_obj_campaign, false);
  // Open picks the button anew only on the training tab; for other owners the one found here stays
  // in use.
  if (_btn_submit_obj)
    if (engine::SceneObject* submit = _btn_submit_obj->Find("btn_submit"))
      _button_normal = submit->GetComponent<ButtonAction>();
  Off();
}

// Looks the card up by its id; an unknown id is logged and the dialog is left as it was.
void ConfirmCharaTraining::Open(int32_t man_id, const Training::MenuList& menus) {
  if (!GameLib::GameMgr::IsCreated()) return;
  auto card = GameLib::GameMgr::GetInstance()->GetCharaData(man_id);
  if (!card) {
    engine::LogError("ConfirmCharaTraining: no card " + std::to_string(man_id));
    return;
  }
  Open(std::move(card), menus);
}

void ConfirmCharaTraining::Open(std::shared_ptr<StdChara::CharaDataEx> card,
                                const Training::MenuList& menus) {
  if (!card) return;
  // Cleared first, so that a campaign from an earlier opening is not sent with this training.
  _campaign_data_m.reset();
  if (_owner && _owner->IsTrainingTab()) {
    _campaign_data_m = _owner->GetTargetCampaignDataM();
    engine::SetShown(_btn_submit_obj, !_campaign_data_m);
    engine::SetShown(_btn_submit_obj_campaign, _campaign_data_m != nullptr);
    // The two groups each hold their own "btn_submit", so the button bound below has to come from
    // the group that was just shown.
    engine::SceneObject* group =
        _campaign_data_m ? _btn_submit_obj_campaign.get() : _btn_submit_obj.get();
    engine::SceneObject* submit = group ? group->Find("btn_submit") : nullptr;
    _button_normal = submit ? submit->GetComponent<ButtonAction>() : nullptr;
    if (_campaign_data_m && _btn_submit_obj_campaign)
      if (auto* label = LabelAt(_btn_submit_obj_campaign.get(), "_dytext_campaign_text"))
        label->SetText(_campaign_data_m->GetCampaignText());
    using Type = CampaignDataM::CAMPAIGN_TYPE;
    if (_button_token)
      _button_token->SetActive(!_campaign_data_m ||
                               _campaign_data_m->GetCampaignType() !=
                                   Type::CAHRA_TRAINING_ONE_DAY_FIRST_BIG_SUCCESS);
  }
  const int64_t hearts = HeartsHeld();
  if (_token) _token->updateDisp();
  SetupIcons(menus);
  const int32_t cost = TokenCost();
  const std::string cost_text = Common::GetValueCommaStr(cost);
  Text(_text_cost_token, cost_text);
  Text(_text_cost_token_ng, cost_text);
  Text(_text_confirm_cost_token, cost_text);
  Text(_text_confirm_cost_before, Common::GetValueCommaStr(hearts));
  // Holding 1,000 hearts against a cost of 300 shows 700. With too few hearts the number is
  // negative, but the button that leads to it is hidden below.
  Text(_text_confirm_cost_after, Common::GetValueCommaStr(hearts - cost));
  engine::ObjRef<ConfirmCharaTraining> self(this);
  const bool enough = hearts >= cost;
  engine::SetShown(_button_token, enough);
  engine::SetShown(_obj_button_token_ng, !enough);
  if (enough) {
    // The button closures hold self as a reference they test before use. Those that train also
    // copy the card pointer and the menu list, so a press uses this opening's menus even if the
    // caller's list has changed since.
    Bind(_button_token, [self] {
      // In the tutorial a press on the hearts button does nothing.
      if (self && !self->_tutorial_flg) engine::SetShown(self->_obj_confirm_token, true);
    });
    Bind(_button_confirm_token, [self, card, menus] {
      if (!self) return;
      engine::SetShown(self->_obj_confirm_token, false);
      if (self->_tutorial_flg) {
        self->TutorialStep();
        return;
      }
      // The sure-success training passes no campaign, so its form carries the campaign id -1.
      self->ExeTraining(card, menus, true, nullptr);
    });
    Bind(_button_confirm_close, [self] {
      if (self) engine::SetShown(self->_obj_confirm_token, false);
    });
  }
  Bind(_button_normal, [self, card, menus] {
    if (!self) return;
    if (self->_tutorial_flg) {
      self->TutorialStep();
      return;
    }
    self->ExeTraining(card, menus, false, self->_campaign_data_m);
  });
  SetupParam(*card, menus);
  On();
}

// Stands in for the request in the tutorial: the owner gets an empty result and no animation
// names, and no menus or hearts are touched.
void ConfirmCharaTraining::TutorialStep() {
  Off();
  if (_owner) _owner->OpenConfirmTrainingResult({}, {});
}

// Icons are kept between openings and made only when a menu has none yet. After an opening with
// five menus, one with three shows the first three and leaves the other two hidden.
void ConfirmCharaTraining::SetupIcons(const Training::MenuList& menus) {
  for (const auto& icon : _icon)
    if (icon) icon->gameObject()->SetActive(false);
  for (size_t n = 0; n < menus.size(); ++n) {
    if (n == _icon.size()) {
      engine::SceneObject* made =
          _obj_icon ? engine::Instantiate(kIconTemplate, _obj_icon.get()) : nullptr;
      auto* icon = made ? made->GetComponent<ObjectIcon>() : nullptr;
      if (!icon) {
        engine::LogError(std::string("ConfirmCharaTraining: no icon from ") + kIconTemplate);
        return;
      }
      // The place depends only on the index, so it is set once, when the icon is made: the fourth
      // icon stands at 3 * 1.01 = 3.03.
      made->SetLocalPosition({static_cast<float>(n) * kIconStepX, 0.0f, 0.0f});
      // Above the panel, below the texts; opening moves the layer to the dialog camera's.
      icon->SetLayer("Confirm", "middle", 30);
      _icon.emplace_back(icon);
    }
    _icon[n]->gameObject()->SetActive(true);
    if (menus[n] && menus[n]->_userData)
      _icon[n]->SetIconTraining(menus[n]->_userData->_menu, ObjectIcon::SIZE::SIZE_96,
                                ObjectIcon::FRAME::NOT_TOUCH);
  }
}

// Each value has two labels for the number after training, one for a changed and one for an
// unchanged value. Just one of them is shown, and only that one gets the new text.
void ConfirmCharaTraining::SetupParam(const StdChara::CharaDataEx& card,
                                      const Training::MenuList& menus) {
  const Training::Preview preview = Training::PreviewTraining(card, menus);
  for (size_t p = 0; p < preview.params.size(); ++p) {
    const Training::ParamPreview& row = preview.params[p];
    Text(_text_param_before[p], std::to_string(row.before));
    engine::SetShown(_text_param_after[p], row.Changes());
    engine::SetShown(_text_param_after_none[p], !row.Changes());
    Text(row.Changes() ? _text_param_after[p] : _text_param_after_none[p],
         std::to_string(row.after));
    Text(_text_param_max[p], "/" + std::to_string(row.max));
    engine::SetShown(_obj_pram_max[p], row.at_max);
  }
  Text(_textGameNumBefore, std::to_string(preview.games_before));
  // With 12 games before and a gain of 3 the changed label shows 15; with a gain of 0 the other
  // label shows 12.
  const bool gains = preview.games_gain != 0;
  engine::SetShown(_textGameNumAfter, gains);
  engine::SetShown(_textGameNumAfterNone, !gains);
  if (gains)
    Text(_textGameNumAfter, std::to_string(preview.games_before + preview.games_gain));
  else
    Text(_textGameNumAfterNone, std::to_string(preview.games_before));
}

void ConfirmCharaTraining::ExeTraining(std::shared_ptr<StdChara::CharaDataEx> card,
                                       const Training::MenuList& menus, bool token,
                                       std::shared_ptr<const CampaignDataM> campaign) {
  Training::StartIndicator();
  StartRoutine(TrainingRoutine(std::move(card), menus, token, std::move(campaign)));
}

// The card, menus and campaign are taken by value, because the routine goes on over many frames
// after ExeTraining has returned and a reference could dangle.
engine::Routine ConfirmCharaTraining::TrainingRoutine(
    std::shared_ptr<StdChara::CharaDataEx> card, Training::MenuList menus, bool token,
    std::shared_ptr<const CampaignDataM> campaign) {
  // Has to be taken before the first wait: once the dialog is destroyed, this pointer is the only
  // way to find that out without touching a member.
  std::weak_ptr<bool> alive = _alive;
  Training::EnableBackKey(false);
  if (_isUnderWebAccess) co_return;
  _isUnderWebAccess = true;
  std::vector<std::string> ssp_names;
  for (const auto& menu : menus)
    if (menu && menu->_masterData) ssp_names.push_back(menu->_masterData->_ssp_name);
  // The same list is sent and later removed from the user's data, so what leaves is what was sent.
  const std::vector<int32_t> ids = Training::MenuIds(menus);
  // If a routine was set, it runs to its end before the form is built and sent.
  if (_charaUpdateCoroutine) co_await _charaUpdateCoroutine();
  const Dict form =
      Training::TrainingForm(card->_man_id, ids, token, campaign ? campaign->GetCampaignId() : -1);
  auto loader = Training::Send(kKey, EXE_URL, &form);
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  if (!alive.lock()) co_return;
  // A failed request and an answer without this key are treated alike.
  const Dict* response = loader->IsError() ? nullptr : loader->GetResponceData(kKey);
  if (!response) {
    // The queue has shown its panel: the menus stay, the dialog stays open, nothing follows.
    Training::EndIndicator();
    Training::EnableBackKey(true);
    _isUnderWebAccess = false;
    co_return;
  }
  auto& users = *GameLib::UserDataManager::GetInstance();
  if (auto training = users.Get<GameLib::TrainingData::TrainingUserData>(
          GameLib::UserDataManager::DataType::TRAINING))
    Training::RemoveMenus(*training, ids);
  // The heart count comes from the answer instead of being worked out here from the cost.
  if (const Value* hearts = response->Find("virtual_currancy_data"))
    GameLib::GameMgr::GetInstance()->SetVitrualCurrancyData(*hearts);
  if (const Value* text = response->Find("campaign_data");
      text && _owner && _owner->IsTrainingTab()) {
    ReadStatus status;
    auto data = std::make_shared<GameLib::UserCampaignData>();
    // The campaign data arrives as text and is parsed into a fresh object, so refused data leaves
    // the stored campaign as it was.
    data->SetResponseData(text->ToText(), status);
    if (status.ok())
      users.SetData(GameLib::UserDataManager::DataType::CAMPAIGN, data);
    else
      engine::LogError("ConfirmCharaTraining: campaign data refused: " + status.error());
  }
  // The menus have already left the user's data here, so a missing or refused result does not stop
  // the flow; the owner still gets what this object holds.
  GameLib::TrainingData::TrainingResult result;
  if (const Value* value = response->Find("training_result")) {
    ReadStatus status;
    result.InitMetaData(*value, status);
    if (!status.ok())
      engine::LogError("ConfirmCharaTraining: training result refused: " + status.error());
  }
  // An id of -1 stands for a training without a staff heroine.
  if (result._staff_chara_id != -1) {
    // A staff heroine the user does not own shows no staff.
    if (auto staff =
            GameLib::GameMgr::GetInstance()->GetCharaData_fromCharaId(result._staff_chara_id)) {
      auto assets = GameLib::GameAssetMgr::GetInstance();
      assets->StartLoadAsset_Chara(this, staff->_chara_id, staff->_pose, staff->_costume,
                                   ASSET_KEY);
      while (alive.lock() && !assets->IsEndLoadAsset(ASSET_KEY)) co_await engine::NextFrame{};
      if (!alive.lock()) co_return;
    }
  }
  // Called after RemoveMenus, so whatever the owner rebuilds from the user's data is without the
  // used menus.
  if (_owner) _owner->OnItemUseCallback();
  Off();
  Training::EndIndicator();
  if (_owner) _owner->OpenConfirmTrainingResult(result, ssp_names);
  // The back key is still off on this path; ConfirmCharaTrainingResult turns it on again at
  // TRAINING_END.
  _isUnderWebAccess = false;
}

void ConfirmCharaTraining::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _btn_submit_obj, _btn_submit_obj_campaign, _button_token,
                   _obj_button_token_ng, _obj_confirm_token, _button_confirm_token,
                   _button_confirm_close, _token, _text_cost_token, _text_cost_token_ng,
                   _text_confirm_cost_token, _text_confirm_cost_before, _text_confirm_cost_after,
                   _text_param_before, _text_param_after, _text_param_after_none, _text_param_max,
                   _obj_pram_max, _obj_icon);
}

PITCH_REGISTER_COMPONENT(ConfirmCharaTraining)

}  // namespace Chara
