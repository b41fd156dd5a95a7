// The match options window's figures of the own starters and its opponent lineup pop-up.

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/league/records/League2DeckData.h"
#include "display/anim/SSPUnit.h"
#include "display/icon/ObjectIcon.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/Common.h"
#include "league/select/FigureDress.h"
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

constexpr int kFigureOrder = 150;

// Can be null, and both callers test for it, so the pop-up still opens and closes without a back
// key.
BackButtonCtrl* BackKey() {
  return GameLib::GameMgr::IsCreated() ? GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()
                                       : nullptr;
}

}  // namespace

// --- WorkCharaObj ---

SubWnd_GameStarting::WorkCharaObj::WorkCharaObj() = default;
// Defined here because the header only forward-declares SSPUnit, and the unique_ptr needs the full
// type to delete it.
SubWnd_GameStarting::WorkCharaObj::~WorkCharaObj() = default;

// Runs again on the same component for each visit and after a colour change, so it overwrites
// every field. The node must not be null, and the uniforms and league faces must be loaded by now,
// since they are fetched here just once.
void SubWnd_GameStarting::WorkCharaObj::Setup(SubWnd_GameStarting* parent_wnd,
                                              std::shared_ptr<League2DeckNode> deck_chara_node) {
  _parent_wnd = parent_wnd;
  _deck_chara_node = std::move(deck_chara_node);
  _unifrom_data = _parent_wnd->GetUniformData(GetUniformId(*_deck_chara_node));
  const auto assets = GameLib::GameAssetMgr::GetInstance();
  _face_sprite = assets->Load2_chara_league_face(GetCharaId(), "sd_face_00");
  _head_sprite = assets->Load2_chara_league_face(GetCharaId(), "sd_face_01");
  _captain_obj = gameObject()->Find("captain_mark");
  _rental_obj = gameObject()->Find("rentaledMark");
  _condition_obj = gameObject()->Find("Condition");
  auto* button = gameObject()->GetOrAddComponent<ButtonAction>();
  // The component may be left from an earlier visit when this slot held a tappable heroine, so a
  // rental also has the old action removed.
  if (IsRental()) {
    button->_invalid_flg = true;
    button->ResetActionFunction();
  } else {
    button->_invalid_flg = false;
    button->SetActionFunction([this] { _parent_wnd->SetCaptainChara(this); });
  }
  // Comes last, since it uses the marks, sprites and uniform found above.
  UpdataParam();
}

// Brings the marks, the condition and the animation in line with the card. Each call builds the
// animation anew, so it starts again from the beginning even if nothing has changed.
void SubWnd_GameStarting::WorkCharaObj::UpdataParam() {
  engine::SetShown(_rental_obj, IsRental());
  engine::SetShown(_captain_obj, IsCaptain());
  const auto card = GetCharaDataEx();
  if (auto* condition =
          _condition_obj ? _condition_obj->GetOrAddComponent<ObjectIcon>() : nullptr) {
    if (card) {
      condition->SetCondition(*card);
    } else {
      condition->HideCondition();
    }
  }
  // The captain moves differently from the rest, so a change of captain needs this call on both
  // the old and the new figure.
  CreateSSPAnim(IsCaptain() ? "player_jump2" : "player_jump1");
}

// Clears the old animation and its name first, so each early return leaves an empty figure with an
// empty name. The head sprite is not a condition: without it the figure is still built.
void SubWnd_GameStarting::WorkCharaObj::CreateSSPAnim(const std::string& ssp_obj_name) {
  _chara_ssp.reset();
  _ssp_name.clear();
  engine::SceneObject* resize = gameObject()->Find("resize");
  if (!resize || !_face_sprite || !_unifrom_data) return;
  const engine::SceneObject* source = _parent_wnd->GetRoot()->GetCharaSSPObj(ssp_obj_name);
  if (!source) return;
  _chara_ssp = std::make_unique<SSPUnit>();
  _chara_ssp->LoadFile_fromResourceObj(source, false, resize);
  // A failed load shows as a missing _obj; the unit is dropped so that GetSSP returns null for an
  // empty figure.
  if (!_chara_ssp->_obj) {
    _chara_ssp.reset();
    return;
  }
  DressLeagueFigure(*_chara_ssp, _unifrom_data, _head_sprite, _face_sprite);
  // Over the pitch, under the marks.
  SortLeagueFigure(*_chara_ssp, kFigureOrder);
  _chara_ssp->AnimationPlay(0, 0, -1, 0.0f);
  _ssp_name = ssp_obj_name;
}

// The flag is written to the deck's card, not to the figure, so it outlasts a new Setup. With
// is_update false the mark and animation stay as they were until the next UpdataParam.
void SubWnd_GameStarting::WorkCharaObj::SetCaptain(int32_t captain, bool is_update) {
  if (const auto card = GetCharaDataEx()) card->_captain = captain;
  if (is_update) UpdataParam();
}

// A rental never counts as captain, even if its card carries the flag, for instance from its
// owner's deck.
bool SubWnd_GameStarting::WorkCharaObj::IsCaptain() const {
  const auto card = GetCharaDataEx();
  return CanCaptain() && card && card->_captain > 0;
}

bool SubWnd_GameStarting::WorkCharaObj::IsRental() const {
  return _deck_chara_node && _deck_chara_node->IsRental();
}

void SubWnd_GameStarting::WorkCharaObj::SetActiveCondition(bool a_active) {
  engine::SetShown(_condition_obj, a_active);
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
  // Forgotten before the panel is filled again, so that SetSelect below does not switch off a node
  // of the former lineup.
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
  // Taps on the icons come back through OnClick to SetSelect.
  team->SetIconAction(this);
  team->StartWnd(_deck);
  // Picks the first member so that the right side already holds a card when the pop-up opens.
  if (!team->GetTeamEditNodeList().empty()) SetSelect(team->GetTeamEditNodeList().front());
}

// Registering as a back target lets the back key close the pop-up; Close takes the registration
// away again, so the two belong together.
void SubWnd_GameStarting::DialogEnemyMember::Show() {
  if (BackButtonCtrl* back = BackKey()) back->AddTarget(*this);
  gameObject()->SetActive(true);
}

void SubWnd_GameStarting::DialogEnemyMember::Close() {
  gameObject()->SetActive(false);
  if (BackButtonCtrl* back = BackKey()) back->RemoveTarget(*this);
}

// Picking the same node again switches it off and on. Null clears the mark only, and the card on
// the right keeps showing the last member.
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
  // Without a card the right side keeps its former content instead of going blank.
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
