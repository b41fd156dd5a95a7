// The match options window's figures of the own starters and its opponent lineup pop-up.

#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/league/records/League2DeckData.h"
#include "display/icon/ObjectIcon.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "league/select/Main_League2Select.h"
#include "league/select/lineup/SubWnd_GameStarting.h"
#include "league/select/lineup/TeamEditNode.h"
#include "team/widget/PresetName.h"
#include "team/widget/PresetParam.h"
#include "team/widget/PresetSkillListAndCloth.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction.h"

namespace League2Select {
namespace {

void SetShown(engine::SceneObject* obj, bool shown) {
  if (obj) obj->SetActive(shown);
}

BackButtonCtrl* BackKey() {
  return GameLib::GameMgr::IsCreated() ? GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()
                                       : nullptr;
}

}  // namespace

// --- WorkCharaObj ---

void SubWnd_GameStarting::WorkCharaObj::Setup(SubWnd_GameStarting* parent_wnd,
                                              std::shared_ptr<League2DeckNode> deck_chara_node) {
  _parent_wnd = parent_wnd;
  _deck_chara_node = std::move(deck_chara_node);
  _captain_obj = gameObject()->Find("captain_mark");
  _rental_obj = gameObject()->Find("rentaledMark");
  _condition_obj = gameObject()->Find("Condition");
  auto* button = gameObject()->GetOrAddComponent<ButtonAction>();
  if (IsRental()) {
    button->_invalid_flg = true;
    button->ResetActionFunction();
  } else {
    button->_invalid_flg = false;
    button->SetActionFunction([this] { _parent_wnd->SetCaptainChara(this); });
  }
  UpdataParam();
}

void SubWnd_GameStarting::WorkCharaObj::UpdataParam() {
  SetShown(_rental_obj, IsRental());
  SetShown(_captain_obj, IsCaptain());
  const auto card = GetCharaDataEx();
  engine::SceneObject* icon_obj = gameObject()->Find("resize/Icon");
  if (auto* icon = icon_obj ? icon_obj->GetOrAddComponent<ObjectIcon>() : nullptr) {
    if (card) icon->SetIcon(card, ObjectIcon::SIZE::SIZE_76, ObjectIcon::FRAME::NOT_TOUCH);
    icon_obj->SetActive(card != nullptr);
  }
  if (auto* condition =
          _condition_obj ? _condition_obj->GetOrAddComponent<ObjectIcon>() : nullptr) {
    if (card) {
      condition->SetCondition(*card);
    } else {
      condition->HideCondition();
    }
  }
}

void SubWnd_GameStarting::WorkCharaObj::SetCaptain(int32_t captain, bool is_update) {
  if (const auto card = GetCharaDataEx()) card->_captain = captain;
  if (is_update) UpdataParam();
}

bool SubWnd_GameStarting::WorkCharaObj::IsCaptain() const {
  const auto card = GetCharaDataEx();
  return CanCaptain() && card && card->_captain > 0;
}

bool SubWnd_GameStarting::WorkCharaObj::IsRental() const {
  return _deck_chara_node && _deck_chara_node->IsRental();
}

void SubWnd_GameStarting::WorkCharaObj::SetActiveCondition(bool a_active) {
  SetShown(_condition_obj, a_active);
}

int32_t SubWnd_GameStarting::WorkCharaObj::GetCharaId() const {
  return _deck_chara_node ? _deck_chara_node->GetCharaId() : -1;
}

std::shared_ptr<StdChara::CharaDataEx> SubWnd_GameStarting::WorkCharaObj::GetCharaDataEx() const {
  return _deck_chara_node ? _deck_chara_node->GetCharaDataEx() : nullptr;
}

// --- DialogEnemyMember ---

void SubWnd_GameStarting::DialogEnemyMember::Startup(Main_League2Select& root,
                                                     std::shared_ptr<League2DeckData> deck) {
  _root = &root;
  _deck = std::move(deck);
  _select_node = nullptr;
  if (auto* close = Common::GetFindGameObjComponent_formPath<ButtonAction>(gameObject(),
                                                                           "Dialog/ButtonClose"))
    close->SetActionFunction([this] { Close(); });
  engine::SceneObject* left = gameObject()->Find("Dialog/left");
  if (!left) return;
  auto* team = left->GetOrAddComponent<TeamEditTeam>();
  team->Startup(0, nullptr, false);
  team->SetEnableBenchMember(false);
  team->SetEnableIconCondition(false);
  team->SetIconAction(this);
  team->StartWnd(_deck);
  if (!team->GetTeamEditNodeList().empty()) SetSelect(team->GetTeamEditNodeList().front());
}

void SubWnd_GameStarting::DialogEnemyMember::Show() {
  if (BackButtonCtrl* back = BackKey()) back->AddTarget(*this);
  gameObject()->SetActive(true);
}

void SubWnd_GameStarting::DialogEnemyMember::Close() {
  gameObject()->SetActive(false);
  if (BackButtonCtrl* back = BackKey()) back->RemoveTarget(*this);
}

void SubWnd_GameStarting::DialogEnemyMember::SetSelect(TeamEditNode* node) {
  if (_select_node) _select_node->SetSelect(false);
  _select_node = node;
  if (!node) return;
  node->SetSelect(true);
  if (const auto& deck_node = node->GetDeckNode()) SetCharaInfo(deck_node->GetCharaDataEx());
}

void SubWnd_GameStarting::DialogEnemyMember::SetCharaInfo(
    const std::shared_ptr<StdChara::CharaDataEx>& card) {
  engine::SceneObject* player = gameObject()->Find("Dialog/right/Player");
  if (!player || !card) return;
  if (engine::SceneObject* obj = player->Find("SkillListAndCloth"))
    obj->GetOrAddComponent<PresetSkillListAndCloth>()->SetParam(*card);
  if (engine::SceneObject* obj = player->Find("base_info/chara_name_set"))
    obj->GetOrAddComponent<PresetName>()->SetParam(*card);
  if (engine::SceneObject* obj = player->Find("base_info/status"))
    obj->GetOrAddComponent<PresetParam>()->SetParam(*card, true, true, -1);
  if (engine::SceneObject* obj = player->Find("base_info/Icon"))
    obj->GetOrAddComponent<ObjectIcon>()->SetIcon(card, ObjectIcon::SIZE::SIZE_96,
                                                  ObjectIcon::FRAME::NOT_TOUCH, true);
}

}  // namespace League2Select
