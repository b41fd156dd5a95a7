// What the cut-in demo player asks of the match scene beyond its steps' needs: animation
// templates, displays, gauges, the game speed and the pictures it puts into the animations.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineFwd.h"
#include "match/presentation/demo/DemoLeague.h"

class SkillDataActive;

namespace LeagueGame2 {

class CharaUniform3Mgr;

using NamedTexture = std::pair<std::string, std::shared_ptr<engine::Texture>>;

// A player's pictures as the cut-ins show them; null entries are left out.
struct DemoCharaTextures {
  std::vector<std::shared_ptr<engine::Texture>> uniforms;
  std::shared_ptr<engine::Texture> cutin;
  std::shared_ptr<engine::Texture> face;
  std::shared_ptr<engine::Texture> on_head;
};

class DemoPlayerLeague : public DemoLeague {
 public:
  // The animation template of an id (match, penalty, then skill animations); null when none.
  virtual const engine::SceneObject* GetSSP_Obj(const std::string& id) const = 0;
  // The view the demo's units hang in; null for the default view.
  virtual engine::SceneObject* GetDemoView() const = 0;
  virtual float GetGameSpeedRate() const = 0;
  virtual void SetUIMode_formDemoType(int32_t demo_type) = 0;
  virtual void SetBattleUIInfo(const std::string& title) = 0;
  virtual void SetBattleUIDamage(int32_t side, int32_t damage) = 0;
  virtual void SetBattleUISide(int32_t side, Chara* chara) = 0;
  virtual void SetBattleUISuccessPer(int32_t per) = 0;
  virtual void SetCharaGaugeDemo(int32_t side, Chara* chara, int32_t mark, int32_t sub_mark) = 0;
  virtual void SetSkillUISkill(Chara* chara, const SkillDataActive* skill, int32_t sp_point) = 0;
  virtual DemoCharaTextures GetDemoCharaTextures(const Chara& chara) const = 0;
  // The match's shared demo textures, the penalty demo textures and the pitch backgrounds,
  // each under its own name.
  virtual std::vector<NamedTexture> GetCoreTextures() const = 0;

  // For the default uniforms: the match's first player of the user's team, the keeper of the
  // side opposing a player (null when that side has none on the pitch), the setting that
  // gives a same-side pair the opposing keeper, a side's default uniform id and the cache.
  virtual Chara* GetFirstPlayer() const = 0;
  virtual Chara* GetTargetTeamKeeper(const Chara& chara) const = 0;
  virtual bool IsV5120LeagueDefUniform() const = 0;
  virtual std::string GetDefUniformId3(const Chara& chara) const = 0;
  virtual const CharaUniform3Mgr* GetCharaUniform3Mgr() const = 0;
};

}  // namespace LeagueGame2
