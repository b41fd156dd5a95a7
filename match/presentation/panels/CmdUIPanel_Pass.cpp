// The pass map: icons of both teams, the receivers pressable, the push-out of close icons.

#include "match/presentation/panels/CmdUIPanel_Pass.h"

#include <algorithm>

#include "display/sprite/BarSpriteRenderer.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/common/CommonHitTests.h"
#include "foundation/common/CommonScene.h"
#include "match/presentation/commands/CmdUILeague.h"
#include "match/presentation/commands/CmdUIMgr.h"
#include "match/presentation/hud/MatchButtons.h"
#include "match/sim/Chara.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {
namespace {

// Pitch units to map units; pitch y grows downwards on the map.
constexpr float MAP_SCALE_X = 0.010533334f;
// The axes have different scales, so map distances are not proportional to pitch distances: pitch
// point (100, 100) lands at about (1.05, -0.73).
constexpr float MAP_SCALE_Y = -0.007308823f;

}  // namespace

// Nodes and map buttons both take their ids from here, so a press finds its node. The prefix keeps
// two kinds of pass to one receiver apart: id 7 gives "pass_7" or "passandgo_7".
std::string CmdUIPanel_Pass::tmp_CreatePassNodeId(const Chara& pass_chara, bool is_advance_lock) {
  return (is_advance_lock ? "passandgo_" : "pass_") + std::to_string(pass_chara.GetLgManId());
}

void CmdUIPanel_Pass::AddSelectNodePassChara(CmdUIMgr& cmd_mgr, const Chara& target_chara,
                                             const std::vector<Chara*>& pass_chara_list,
                                             bool is_advance_lock, int32_t use_stamina,
                                             bool is_corner_kick) {
  for (Chara* r : pass_chara_list) {
    const engine::Vec2 d = r->GetPos() - target_chara.GetPos();
    // Squared lengths are compared, which needs no square root. An offset of (120, 160) gives
    // 14400 + 25600 = 40000, exactly 200 squared, so it already counts as high.
    const bool is_hi = is_corner_kick || d.x * d.x + d.y * d.y >= HI_PASS_LEN * HI_PASS_LEN;
    cmd_mgr.AddSelectNode(std::make_unique<CmdNode_Pass>(tmp_CreatePassNodeId(*r, is_advance_lock),
                                                         r->GetName(), use_stamina, r, is_hi,
                                                         is_advance_lock, is_corner_kick));
  }
}

// Works in place and in sequence, so each push starts from where the earlier ones left the icons.
// The holder's icon pushes last so that no later push can move an icon back onto it. With a holder
// of -1 no icon is exempt and the last push is skipped.
void CmdUIPanel_Pass::PushOutIcons(std::vector<engine::Vec2>& positions, int holder) {
  const int count = static_cast<int>(positions.size());
  const auto push_from = [&](int t) {
    for (int i = 0; i < count; ++i) {
      if (i == t || i == holder) continue;
      engine::Vec2& p = positions[static_cast<size_t>(i)];
      const engine::Vec2 from = positions[static_cast<size_t>(t)];
      // Equal centres give no line to push along, so they are handled before the call below. With
      // three icons at x = 1, the first sends both others to 1.6, and the second then sends the
      // third on to 2.2.
      if (p.x == from.x && p.y == from.y) {
        // The push has no direction of its own here.
        p.x += 2 * ICON_RADIUS;
        continue;
      }
      p = CommonHitTests::GetCalcHitCicleRebellion(p, ICON_RADIUS, from, ICON_RADIUS);
    }
  };
  for (int t = 0; t < count; ++t)
    if (t != holder) push_from(t);
  if (holder >= 0 && holder < count) push_from(holder);
}

// The parameters are set before Start because onStart builds the icons from them. The map must
// come pre-started, as onPreStart clears the previous callback; without a new one, a press chooses
// the pass node. The list arrives by value, so moving it leaves the opener's stored list intact. A
// null map opens nothing.
void CmdUIPanel_Pass::Open(CmdUIPanel_Pass* map, Chara& player, std::vector<Chara*> receivers,
                           bool is_advance_lock, std::function<void(Chara&)> select_act) {
  if (map == nullptr) return;
  map->SetStartParam_PassCharaList(std::move(receivers));
  map->SetStartParam_IsAdvanceLock(is_advance_lock);
  if (select_act) map->SetStartParam_SelectCallBack(std::move(select_act));
  map->Start(player);
}

// The map is looked up under the league's action-select object, not as a side object like the
// command panels.
void CmdUIPanel_Pass::Startup(CmdUILeague* league, CmdUIMgr* cmd_mgr) {
  CmdUIPanel::Startup(league, cmd_mgr);
  engine::SceneObject* root = league->GetActionSelectUI();
  _main_obj = CommonScene::GetFindGameObj_formPath(root, "FieldPlayers");
  SetEnable(true);
}

// Restores the defaults so that a callback, a hidden back button or an advance lock does not carry
// over to the next opening. It has to run before the start parameters are set, or it would undo
// them.
void CmdUIPanel_Pass::onPreStart() {
  _select_act = nullptr;
  _is_back_btn = true;
  _is_advance_lock = false;
}

void CmdUIPanel_Pass::OnBack() {
  if (!_is_back_btn) return;
  if (_back_act) _back_act();
  SetEnable(false);
}

// A callback replaces the choice altogether: node_id is then unused, and selecting a node is left
// to the callback. The map is disabled either way.
void CmdUIPanel_Pass::OnReceiver(Chara& receiver, const std::string& node_id) {
  if (_select_act) {
    _select_act(receiver);
  } else {
    Choose(node_id);
  }
  SetEnable(false);
}

// The player's card icon on the marker (her match face while her icon is not loaded, the
// marker's own colour without either) and her first name under it, so a receiver is picked by
// who she is.
void CmdUIPanel_Pass::ShowFaceAndName(engine::SceneObject* icon, const Chara& chara) {
  if (engine::SceneObject* face =
          CommonScene::GetFindGameObj_formPath(icon, "PlayerFace/Player_00")) {
    auto* sprite = face->GetComponent<engine::SpriteRenderer>();
    std::shared_ptr<engine::Sprite> picture = chara.GetIconSprite();
    if (picture == nullptr && chara.GetFaceTex() != nullptr)
      picture = engine::Sprite::FromTexture(chara.GetFaceTex());
    if (sprite != nullptr && picture != nullptr) sprite->SetSprite(std::move(picture));
    // The face is hidden only if the renderer ends up without a sprite, so a picture already on
    // the template stays when neither source supplies one.
    face->SetActive(sprite != nullptr && sprite->sprite() != nullptr);
  }
  const std::string& name = chara.GetName();
  // For a name without a space, find returns npos and substr yields the whole name.
  CommonScene::SetFindTextVal(icon, "text_name", name.substr(0, name.find(' ')));
}

std::vector<engine::SceneObject*> CmdUIPanel_Pass::MakeIcons(const std::vector<Chara*>& team,
                                                             bool is_user) {
  std::vector<engine::SceneObject*> icons;
  engine::SceneObject* main = _main_obj.get();
  engine::SceneObject* work = CommonScene::GetFindGameObj_formPath(main, "MapBase/players/work");
  if (team.empty() || work == nullptr) return icons;
  // The first player's goal direction picks the template for the whole team. The empty check above
  // must stay ahead of this, since front() needs an element.
  const bool left = team.front()->GetGoalDir_X(1.0f) > 0;
  engine::SceneObject* templ =
      CommonScene::GetFindGameObj_formPath(main, left ? "MapBase/players/FieldPlayerFace_left"
                                                      : "MapBase/players/FieldPlayerFace_right");
  if (templ == nullptr) return icons;
  for (Chara* chara : team) {
    engine::SceneObject* icon = engine::Instantiate(templ, work);
    icon->SetActive(true);
    if (is_user) {
      CommonScene::SetOffsetOrder_All(icon, 100);
    } else {
      // An opponent is a face only: her name would pile over the receivers' in a crowded box.
      CommonScene::SetActive_fromObjPath(icon, "StaminaGage", false);
      CommonScene::SetActive_fromObjPath(icon, "text_name", false);
    }
    CommonScene::Add_OR_GetComponent<MapCharaNode>(icon)->Startup(chara);
    ShowFaceAndName(icon, *chara);
    if (engine::SceneObject* gage =
            CommonScene::GetFindGameObj_formPath(icon, "StaminaGage/gage")) {
      auto* bar = CommonScene::Add_OR_GetComponent<SpriteUtil::BarSpriteRenderer>(gage);
      bar->MaxVal(static_cast<float>(chara->GetStaminaMax()));
      bar->Val(static_cast<float>(chara->GetStamina()));
      bar->UpdateSprite();
    }
    CommonScene::SetActive_fromObjPath(icon, "StaminaGage/gage_pinch", chara->IsStaminaPinch());
    const engine::Vec2 pos = chara->GetPos();
    // Opponents sit at depth 0 and the user's players at -0.1; a receiver goes 2 lower, so one of
    // the user's players ends at -2.1.
    float z = is_user ? -0.1f : 0.0f;
    const bool is_receiver = std::find(_pass_chara_list.begin(), _pass_chara_list.end(), chara) !=
                             _pass_chara_list.end();
    CommonScene::SetActive_fromObjPath(icon, "PassMark", is_receiver);
    CommonScene::SetActive_fromObjPath(icon, "_if_ball", chara->IsBall());
    CommonScene::SetActive_fromObjPath(icon, "_if_enemy", chara->IsEnemy());
    auto* collider = icon->GetComponent<engine::BoxCollider2D>();
    if (is_receiver) {
      const std::string id = tmp_CreatePassNodeId(*chara, _is_advance_lock);
      // The callback copies the player pointer and the id, as the loop's variables are gone by the
      // time of the press.
      CreateButtonAction(icon, "se_0001")->SetActionFunction([this, chara, id] {
        OnReceiver(*chara, id);
      });
      z -= 2.0f;
    }
    // The collider is on for receivers only, so the other icons cannot be hit through it.
    if (collider != nullptr) collider->SetEnabled(is_receiver);
    icon->SetLocalPosition(engine::Vec3{pos.x * MAP_SCALE_X, pos.y * MAP_SCALE_Y, z});
    icons.push_back(icon);
  }
  return icons;
}

void CmdUIPanel_Pass::onStart() {
  engine::SceneObject* main = _main_obj.get();
  if (engine::SceneObject* back = CommonScene::GetFindGameObj_formPath(main, "btn_back")) {
    CreateButtonAction(back, "se_0001")->SetActionFunction([this] { OnBack(); });
  }
  if (main != nullptr) main->SetActive(true);
  // Icons from the previous opening are removed first, or each opening would add another set on
  // top.
  CommonScene::DeleteChildAll(CommonScene::GetFindGameObj_formPath(main, "MapBase/players/work"));
  const std::vector<engine::SceneObject*> users = MakeIcons(_league->GetPlayerAry(), true);
  MakeIcons(_league->GetEnemyAry(), false);
  std::vector<engine::Vec2> points;
  int holder = -1;
  // The points keep the order of users, so one index serves both lists. The holder stays -1 when
  // none of the user's players has the ball.
  for (size_t i = 0; i < users.size(); ++i) {
    const engine::Vec3 p = users[i]->localPosition();
    points.push_back({p.x, p.y});
    if (users[i]->GetComponent<MapCharaNode>()->GetTargetChara()->IsBall())
      holder = static_cast<int>(i);
  }
  PushOutIcons(points, holder);
  // Only x and y come from the push-out; z keeps the depth set in MakeIcons. Opponents' icons take
  // no part and stay at their true map points.
  for (size_t i = 0; i < users.size(); ++i) {
    const engine::Vec3 p = users[i]->localPosition();
    users[i]->SetLocalPosition(engine::Vec3{points[i].x, points[i].y, p.z});
  }
  ShowChild("btn_back", _is_back_btn);
  SetEnable(true);
}

}  // namespace LeagueGame2
