// The name-and-stamina label and the battle gauge.

#include "match/presentation/gauge/CharaGauge.h"

#include "display/sprite/BarSpriteRenderer.h"
#include "display/widget/NumericObj.h"
#include "engine/anim/Animator.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/common/CommonScene.h"
#include "foundation/common/TextUnitBase.h"
#include "match/sim/Chara.h"
#include "match/sim/FormationData.h"

namespace LeagueGame2 {
namespace {

// Drives a label whose stamina bar follows a target, and a battle gauge that wraps such a label
// and adds a damage counter. In CharaGauge, SetGaugeVal_fromChara stores the target and Update
// moves the bar towards it, once Startup has run. In BattleCharaGauge, SetDamage only stores a
// number; SetApplyDamage then shows it, plays the motion and gives the inner label its new target.
// Layout parts are looked up by path in Startup, and one that is missing leaves a null reference
// that later calls skip.
constexpr const char* kPositionMarks[] = {"position/posi_fw", "position/posi_mf",
                                          "position/posi_df", "position/posi_gk"};

engine::SceneObject* Part(engine::SceneObject* root, std::string_view path) {
  return root != nullptr ? CommonScene::GetFindGameObj_formPath(root, path) : nullptr;
}

}  // namespace

void CharaGauge::Startup(const Chara& chara, std::shared_ptr<engine::Sprite> icon) {
  engine::SceneObject* self = gameObject();
  if (engine::SceneObject* gauge = Part(self, "Staminagauge"))
    _bar_sprite = CommonScene::Add_OR_GetComponent<SpriteUtil::BarSpriteRenderer>(gauge);
  // This sets the maximum and the target. The value follows straight after, so the bar opens at
  // the player's stamina and Update has nothing to move at first.
  SetGaugeVal_fromChara(chara);
  if (SpriteUtil::BarSpriteRenderer* bar = _bar_sprite.get()) {
    bar->Val(static_cast<float>(chara.GetStamina()));
    bar->UpdateSprite();
  }
  // SetPosition only switches a mark on, so all four go off first; otherwise a second Startup
  // could leave two showing.
  for (const char* mark : kPositionMarks) CommonScene::SetActive_fromObjPath(self, mark, false);
  if (engine::SceneObject* face = Part(self, "PlayerFace/Player_00")) {
    // Taken before the move below, which empties the pointer.
    const bool has_icon = icon != nullptr;
    auto* sprite = face->GetComponent<engine::SpriteRenderer>();
    if (has_icon && sprite != nullptr) sprite->SetSprite(std::move(icon));
    face->SetActive(has_icon);
  }
  SetPosition(chara.GetPositionCategory());
  if (engine::SceneObject* text = Part(self, "text_name"))
    if (auto* label = text->GetComponent<TextUnitBase>()) label->SetText(chara.GetName(), 0, 0);
  _is_startup = true;
}

engine::SceneObject* CharaGauge::CreateCharaGaugeObj(const Chara& chara,
                                                     std::shared_ptr<engine::Sprite> icon,
                                                     engine::SceneObject* parent) {
  engine::SceneObject* obj = engine::Instantiate("League/PlayerNameStamina", parent);
  if (obj == nullptr) return nullptr;
  obj->AddComponent<CharaGauge>()->Startup(chara, std::move(icon));
  return obj;
}

// Leaves the bar's value alone: Update brings it to the new target over the following frames.
void CharaGauge::SetGaugeVal_fromChara(const Chara& chara) {
  _target_val = chara.GetStamina();
  if (SpriteUtil::BarSpriteRenderer* bar = _bar_sprite.get()) {
    bar->MaxVal(static_cast<float>(chara.GetStaminaMax()));
    bar->UpdateSprite();
  }
}

void CharaGauge::SetPosition(POSITION_CATEGORY category) {
  const auto index = static_cast<size_t>(category);
  // The cast to an unsigned type turns a negative category into a huge index, so this one test
  // covers both ends of the table. The order of kPositionMarks must match the category numbers 0
  // to 3.
  if (index < 4) CommonScene::SetActive_fromObjPath(gameObject(), kPositionMarks[index], true);
}

void CharaGauge::SetActive(bool active) {
  gameObject()->SetActive(active);
}

void CharaGauge::Update() {
  SpriteUtil::BarSpriteRenderer* bar = _bar_sprite.get();
  if (!_is_startup || bar == nullptr) return;
  const auto now = static_cast<int32_t>(bar->Val());
  if (now == _target_val) return;
  // A rise from 50 to 53 takes three updates, while a fall from 50 to 20 is done in one.
  bar->Val(static_cast<float>(now < _target_val ? now + 1 : _target_val));
  bar->UpdateSprite();
}

// Keeps a plain pointer to the player, who must outlive this gauge because SetApplyDamage reads
// him again.
void BattleCharaGauge::Startup(const Chara& chara, bool is_left) {
  engine::SceneObject* self = gameObject();
  _is_left = is_left;
  _stamina_motion_base = Part(self, "stamina_motion_base");
  if (engine::SceneObject* label =
          Part(self, "stamina_motion_base/playerStamina/PlayerNameStamina")) {
    CharaGauge* gauge = CommonScene::Add_OR_GetComponent<CharaGauge>(label);
    // With no icon given, the label hides its face picture.
    gauge->Startup(chara, nullptr);
    _gauge = gauge;
  }
  _damage_obj = Part(self, "damage_motion_base");
  if (engine::SceneObject* odd = Part(self, "damage_motion_base/damage/countBase/odd"))
    _damage1 = CommonScene::Add_OR_GetComponent<NumericObj>(odd);
  if (engine::SceneObject* even = Part(self, "damage_motion_base/damage/countBase/even"))
    _damage2 = CommonScene::Add_OR_GetComponent<NumericObj>(even);
  if (engine::SceneObject* damage = _damage_obj.get()) damage->SetActive(false);
  _chara = &chara;
}

void BattleCharaGauge::Reset() {
  _damage_val = 0;
  if (engine::SceneObject* damage = _damage_obj.get()) damage->SetActive(false);
}

void BattleCharaGauge::SetApplyDamage() {
  // With nothing pending, the counter, the bar and the motion are all left as they are.
  if (_damage_val <= 0) return;
  if (engine::SceneObject* damage = _damage_obj.get()) damage->SetActive(true);
  // The target is read from the player at this moment, so his stamina must already be reduced for
  // the bar to drop.
  if (CharaGauge* gauge = _gauge.get(); gauge != nullptr && _chara != nullptr)
    gauge->SetGaugeVal_fromChara(*_chara);
  if (engine::SceneObject* base = _stamina_motion_base.get())
    if (auto* animator = base->GetComponent<engine::Animator>())
      animator->Play(_is_left ? "playerStamina_left--damaged" : "playerStamina_right--damaged");
  // Up to 999 the number goes to _damage1, and from 1000 on to _damage2. The other counter is
  // hidden so that two numbers never overlap.
  const bool large = _damage_val > 999;
  NumericObj* shown = (large ? _damage2 : _damage1).get();
  NumericObj* hidden = (large ? _damage1 : _damage2).get();
  if (hidden != nullptr) hidden->gameObject()->SetActive(false);
  if (shown != nullptr) {
    shown->gameObject()->SetActive(true);
    shown->Startup();
    shown->SetNum(_damage_val);
  }
}

}  // namespace LeagueGame2
