#pragma once

// The pass map: both teams on a small pitch, the receivers marked and pressable; a press sets
// the pass node of the receiver or hands the receiver to the opener's callback. The pass-and-go
// and skill-pass maps are the same panel as separate instances.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "match/presentation/commands/CmdUIPanel.h"

namespace LeagueGame2 {

class CmdUIPanel_Pass : public CmdUIPanel {
 public:
  // The map's player icon: which player it shows.
  class MapCharaNode : public engine::Component {
   public:
    void Startup(Chara* chara) { _target_chara = chara; }
    Chara* GetTargetChara() const { return _target_chara; }

   private:
    Chara* _target_chara = nullptr;
  };

  // Icons of the user's team closer than this push each other apart (map units).
  static constexpr float ICON_RADIUS = 0.3f;
  // At this pitch distance or more a pass goes high.
  static constexpr float HI_PASS_LEN = 200.0f;

  // One pass node per receiver, in order: "pass_{id}" or "passandgo_{id}", the receiver's
  // name, high on a corner kick or from HI_PASS_LEN away.
  static void AddSelectNodePassChara(CmdUIMgr& cmd_mgr, const Chara& target_chara,
                                     const std::vector<Chara*>& pass_chara_list,
                                     bool is_advance_lock, int32_t use_stamina,
                                     bool is_corner_kick);
  static std::string tmp_CreatePassNodeId(const Chara& pass_chara, bool is_advance_lock);
  // The push-out of the user's icons: each icon whose player lacks the ball pushes the others
  // (never the holder's) to 2 radii from itself, the holder's icon last; coincident centres
  // push along +x. `positions` are the icons' map points, `holder` the index of the ball
  // holder's icon or -1.
  static void PushOutIcons(std::vector<engine::Vec2>& positions, int holder);

  // Opens the map (pre-started) over its opener for the player.
  static void Open(CmdUIPanel_Pass* map, Chara& player, std::vector<Chara*> receivers,
                   bool is_advance_lock, std::function<void(Chara&)> select_act = nullptr);

  void SetStartParam_PassCharaList(std::vector<Chara*> list) { _pass_chara_list = std::move(list); }
  void SetStartParam_SelectCallBack(std::function<void(Chara&)> act) {
    _select_act = std::move(act);
  }
  void SetStartParam_SetBackBtn(bool on) { _is_back_btn = on; }
  void SetStartParam_BackBtnCallBack(std::function<void()> act) { _back_act = std::move(act); }
  void SetStartParam_IsAdvanceLock(bool lock) { _is_advance_lock = lock; }

  void Startup(CmdUILeague* league, CmdUIMgr* cmd_mgr) override;

 protected:
  void onPreStart() override;
  void onStart() override;

 private:
  void OnBack();
  void OnReceiver(Chara& receiver, const std::string& node_id);
  // Icons of one team under "MapBase/players/work"; returns them in team order.
  std::vector<engine::SceneObject*> MakeIcons(const std::vector<Chara*>& team, bool is_user);
  static void ShowFaceAndName(engine::SceneObject* icon, const Chara& chara);

  std::function<void(Chara&)> _select_act;
  std::function<void()> _back_act;
  bool _is_back_btn = true;
  bool _is_advance_lock = false;
  std::vector<Chara*> _pass_chara_list;
};

class CmdUIPanel_PassAndGo : public CmdUIPanel_Pass {};
class CmdUIPanel_SkillPass : public CmdUIPanel_Pass {};

}  // namespace LeagueGame2
