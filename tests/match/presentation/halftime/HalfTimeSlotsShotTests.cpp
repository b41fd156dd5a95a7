// A picture of a half-time line-up of the scene's player slots, for a look at what a slot
// shows: icon, stamina, hold cover on a player who went to the bench, came-on mark.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "match/presentation/MatchComponents.h"
#include "match/presentation/halftime/CharaHT.h"
#include "match/presentation/halftime/CharaObj.h"
#include "match/sim/Chara.h"
#include "tests/support/Harness.h"
#include "tests/support/pictures/Screenshot.h"

namespace {

using LeagueHalfTime2::CharaHT;
using LeagueHalfTime2::CharaObj;

// The sprite covers the whole 8 by 8 texture with its pivot in the middle. At 8 pixels per unit it
// is one unit wide and high.
std::shared_ptr<engine::Sprite> Solid(engine::Color color, const std::string& name) {
  auto texture = engine::Texture::Create(8, 8, color, name);
  return engine::Sprite::Create(texture, {0, 0, 8, 8}, {0.5f, 0.5f}, 8.0f, name);
}

// Returns the renderer, from which the caller reaches the object to place it; without that the box
// stays at its parent's origin.
engine::SpriteRenderer* Box(const std::string& name, engine::SceneObject* parent,
                            engine::Color color, engine::Vec2 size, int order) {
  auto* renderer = engine::CreateObject(name, parent)->AddComponent<engine::SpriteRenderer>();
  renderer->SetSprite(Solid(color, name));
  renderer->SetSize(size);
  renderer->SetSortingOrder(order);
  return renderer;
}

// Plays the part the formation map has in the scene, which the slots ask for their pictures and
// bonus. Each player gets the same plain icon, there is no UI sprite and the bonus is a default
// one, so the picture needs no loaded assets for these.
struct ShotMap : LeagueHalfTime2::CharaObjOwner {
  std::shared_ptr<engine::Sprite> icon = Solid({0.95f, 0.75f, 0.3f, 1.0f}, "icon");
  void OnClickCharaIcon(CharaObj&) override {}
  void OnPressedClickCharaIcon(CharaObj&) override {}
  std::shared_ptr<engine::Sprite> GetIconSprite(const CharaHT&) override { return icon; }
  std::shared_ptr<engine::Sprite> GetUISprite(std::string_view, std::string_view) override {
    return nullptr;
  }
  Bonus GetBonus(const CharaHT&) override { return {}; }
};

// A slot from the scene's slot template, at the size it has on the formation map.
CharaObj* Slot(engine::SceneObject* parent, engine::Vec2 at, int index, ShotMap& map) {
  // Gives null when the template cannot be instantiated, and the test checks for that before it
  // uses the slot.
  engine::SceneObject* obj = engine::Instantiate("League/HalfTimeIconObj", parent);
  if (!obj) return nullptr;
  obj->SetName("IconObj" + std::to_string(index));
  obj->SetLocalScale({1.2f, 1.2f, 1.0f});
  obj->SetLocalPosition({at.x, at.y, 0.0f});
  auto* slot = obj->GetOrAddComponent<CharaObj>();
  // The last argument is the slot's row, counted from the forwards: 0 to 2 give row 0, 3 to 5 row
  // 1, 6 to 9 row 2, and 10, the keeper, row 3. Bench slots, from 11 on, get -1.
  slot->Setup(&map, index, index < 11 ? (index < 3 ? 0 : index < 6 ? 1 : index < 10 ? 2 : 3) : -1);
  return slot;
}

// The maximum is fixed at 100, so the stamina passed in reads as a percentage.
std::shared_ptr<CharaHT> Player(int32_t stamina, int32_t start_index) {
  auto chara = std::make_shared<LeagueGame2::Chara>(false);
  chara->SetStamina(stamina);
  chara->SetStaminaMax(100);
  return std::make_shared<CharaHT>(chara, nullptr, start_index);
}

TEST(HalfTimeSlotsShot, ALineUpOfSlots) {
  testsupport::Harness h;
  LeagueGame2::RegisterMatchComponents();
  h.MakeCamera();
  testsupport::Screenshot shot(h.engine());
  ShotMap map;
  engine::SceneObject* root = engine::CreateObject("CharaMemberMap");
  Box("pitch", root, {0.15f, 0.45f, 0.2f, 1}, {8.5f, 6.0f}, 0)
      ->gameObject()
      ->SetLocalPosition({-1.2f, 0.0f, 0.0f});
  Box("bench", root, {0.25f, 0.25f, 0.3f, 1}, {1.6f, 6.0f}, 0)
      ->gameObject()
      ->SetLocalPosition({4.3f, 0.0f, 0.0f});
  // Forwards at the top, the keeper at the bottom, the bench on the right.
  const engine::Vec2 places[] = {{-3.5f, 2.2f}, {-1.2f, 2.2f},  {1.1f, 2.2f},   {-3.5f, 0.6f},
                                 {-1.2f, 0.6f}, {1.1f, 0.6f},   {-3.5f, -1.0f}, {-1.2f, -1.0f},
                                 {1.1f, -1.0f}, {-1.2f, -2.2f}, {2.6f, -2.2f},  {4.3f, 2.2f},
                                 {4.3f, 0.7f},  {4.3f, -0.8f},  {4.3f, -2.2f}};
  // Parallel to places: entry i belongs to slot i, the first eleven on the field and the last four
  // on the bench. Both arrays need an entry for each of the fifteen turns of the loop. The values
  // range from 12 to 100 so that the gauges differ in the picture.
  const int32_t staminas[] = {100, 74, 55, 88, 30, 100, 62, 91, 47, 100, 80, 100, 66, 100, 12};
  for (int i = 0; i < 15; ++i) {
    CharaObj* slot = Slot(root, places[i], i, map);
    ASSERT_NE(slot, nullptr);
    auto player = Player(staminas[i], i);
    if (i == 12) player->SetChangeStatus(CharaHT::CHANGE_STATUS::F_TO_B);  // went off
    if (i == 4) {
      player->SetChangeStatus(CharaHT::CHANGE_STATUS::B_TO_F);  // came on now
      // Set in addition to the change status, as in the scene, where a player who has just been
      // brought on reports this mark.
      player->SetBenchToFieldNewUpdate(true);
    }
    // The player is handed over last, with his stamina and change marks already set, so the slot
    // gets him in his final state.
    slot->SetCharaHT(player, true);
  }
  h.Step(2);
  EXPECT_TRUE(root->Find("IconObj12/hold")->activeSelf());
  EXPECT_TRUE(root->Find("IconObj4/field_in_new")->activeSelf());
  // Slot 3 had no change and serves as the counter-check: the came-on mark must not appear on
  // everyone.
  EXPECT_FALSE(root->Find("IconObj3/field_in_new")->activeSelf());
  EXPECT_NE(shot.Save("halftime_slots"), "");
}

}  // namespace
