// A skill equip and a costume wear through the whole client against the stand-in server, by
// taps as a player makes them: the equipped skill shows in its slot, and the costume worn moves
// to the one chosen (the stand-in answers each with the changed card).

#include <gtest/gtest.h>

#include <string>

#include "chara/detail/hub/CharaDetail.h"
#include "chara/detail/list/ConditionManager.h"
#include "chara/detail/skill/CharaSkill.h"
#include "chara/detail/skill/CharaSkillEquipUnit.h"
#include "chara/detail/skill/ConfirmCharaSkillEquip.h"
#include "chara/growth/costume/CharaAppearanceUnit.h"
#include "data/item/ItemData.h"
#include "data/skill/SkillData.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/charascreen/CharaScreenState.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "tests/tools/SampleClient.h"
#include "ui/scene/FadeManager.h"

namespace {

using sampletest::ArtWorldTest;
using sampletest::ClientStart;
using sampletest::PathOf;

constexpr int32_t kCard = 101;  // Aoi, one empty learned-skill slot, wearing 0102

std::string Text(const engine::SceneObject* obj) {
  const auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
  return label ? label->text() : std::string("<none>");
}

// An object counts as shown only if its parents are active too; a path that finds nothing counts
// as not shown.
bool Shown(const std::string& path) {
  const engine::SceneObject* obj = engine::FindObject(path);
  return obj && obj->activeInHierarchy();
}

// Waits combine this with their own condition, so the next tap or check comes after both the
// loading indicator and the fade are gone.
bool Idle() {
  return !GameLib::GameMgr::GetInstance()->IsLoadingIndicator() && !FadeManager::isFade();
}

TEST_F(ArtWorldTest, AnEquippedSkillShowsInItsSlotAndAWornCostumeIsWorn) {
  // Set before the client starts: it boots straight into chara_list, so no earlier screen picks
  // the card and the tab.
  StdChara::_man_id = kCard;
  StdChara::_select_menu = static_cast<int32_t>(Chara::CharaMenu::MENU::SKILL);
  ClientStart client(data_dir, server->BaseUrl(), std::nullopt, false, "scene://chara_list");
  ConditionManager* manager = nullptr;
  Chara::CharaSkill* tab = nullptr;
  // Both objects are looked up again on each step because they appear only as the scene loads; the
  // null test must stay ahead of the Hub() call.
  ASSERT_TRUE(client.h.StepUntilRealtime([&] {
    manager = engine::FindObjectOfType<ConditionManager>();
    tab = engine::FindObjectOfType<Chara::CharaSkill>();
    return engine::ActiveSceneName() == ConditionManager::SCENE_NAME && manager &&
           manager->Hub().IsLoaded() && tab && Idle();
  }));
  ASSERT_FALSE(ClientStart::Panel()) << client.FirstError() << "\n" << server->Log();

  // The first learned-skill slot opens the equip window, whose list holds the skill items.
  const std::string slot = PathOf(tab->gameObject()) + "/status/slot0/frame";
  // The slot has to start empty, or the equipped look checked later would prove nothing.
  ASSERT_EQ(Text(engine::FindObject(slot + "/empty")), "Empty slot");
  ASSERT_TRUE(client.h.TapOn(slot + "/btn_equip"));
  Chara::CharaSkillEquipUnit* row = nullptr;
  // The row found is kept between steps, so the wait may end on a later step than the one that
  // found it; if several rows match, the last one wins.
  ASSERT_TRUE(client.h.StepUntilRealtime([&] {
    // Pooled rows share their names: take the one its path leads to.
    for (auto* unit : engine::FindObjectsOfType<Chara::CharaSkillEquipUnit>())
      if (unit->gameObject()->activeInHierarchy() && unit->GetItem() &&
          engine::FindObject(PathOf(unit->gameObject())) == unit->gameObject())
        row = unit;
    return row && Idle();
  }));
  // The item's _effect is the key of its skill; the name is copied now to compare with the slot's
  // text after the equip.
  const auto skill = GameLib::GameMgr::GetSkillData(row->GetItem()->_effect);
  ASSERT_TRUE(skill);
  const std::string skill_name = skill->_skill_name;
  ASSERT_TRUE(client.h.TapOn(PathOf(row->gameObject()) + "/equip/btn_equip"));
  auto* dialog = engine::FindObjectOfType<Chara::ConfirmCharaSkillEquip>();
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(client.h.StepUntil([&] { return dialog->IsActive(); }));
  client.h.Step(15);
  ASSERT_TRUE(client.h.TapOn(PathOf(dialog->gameObject()) + "/Dialog/btn_equip"));
  // The count must be exactly 1, so a tap that sent the request twice would not satisfy this wait.
  ASSERT_TRUE(client.h.StepUntilRealtime([&] {
    return server->Count("/web/chara/exe_chara_skill_equip.php") == 1 && !dialog->IsActive() &&
           Idle();
  }));
  client.h.Step(3);
  EXPECT_FALSE(ClientStart::Panel()) << client.FirstError();
  EXPECT_TRUE(Shown(slot + "/equip"));
  EXPECT_EQ(Text(engine::FindObject(slot + "/equip/text_name")), skill_name);
  const auto card = GameLib::GameMgr::GetInstance()->GetCharaData(kCard);
  ASSERT_TRUE(card);
  // Entry 0 belongs to slot0, and -1 is the id of a slot without a skill.
  EXPECT_NE(card->_lern_skill.at(0)._skill_id, -1);

  // The costume tab: "Wear" on the default costume puts it on.
  ASSERT_TRUE(card->_now_appearance_user_data);
  // Wearing 0102 first makes the later 0000 a real change.
  ASSERT_EQ(card->_now_appearance_user_data->Appearance(), "0102");
  // The tab is switched through the hub directly, not by a tap.
  manager->Hub().ChangeTab(static_cast<int32_t>(Chara::CharaMenu::MENU::APPEARANCE));
  Chara::CharaAppearanceUnit* basic = nullptr;
  ASSERT_TRUE(client.h.StepUntilRealtime([&] {
    for (auto* unit : engine::FindObjectsOfType<Chara::CharaAppearanceUnit>())
      if (unit->gameObject()->activeInHierarchy() && unit->Costume() &&
          unit->Costume()->Appearance() == "0000" &&
          engine::FindObject(PathOf(unit->gameObject())) == unit->gameObject())
        basic = unit;
    return basic && Idle();
  }));
  // The path is kept as text, so the checks after the answer find the row anew instead of relying
  // on the pointer.
  const std::string basic_row = PathOf(basic->gameObject());
  ASSERT_TRUE(client.h.TapOn(basic_row + "/costume_btn"));
  ASSERT_TRUE(client.h.StepUntilRealtime([&] {
    return server->Count("/web/chara/exe_chara_appearance.php") == 1 && Idle();
  }));
  client.h.Step(3);
  EXPECT_FALSE(ClientStart::Panel()) << client.FirstError();
  // The card is fetched again, so the check holds whether the answer changed it in place or
  // replaced it.
  const auto worn = GameLib::GameMgr::GetInstance()->GetCharaData(kCard);
  ASSERT_TRUE(worn && worn->_now_appearance_user_data);
  EXPECT_EQ(worn->_now_appearance_user_data->Appearance(), "0000");
  // The worn row shows its in-use mark in place of the wear button.
  EXPECT_TRUE(Shown(basic_row + "/costume_using1"));
  EXPECT_FALSE(Shown(basic_row + "/costume_btn"));
  // These statics outlive the test, so the selection is cleared for whatever runs next in the
  // process.
  StdChara::_man_id = -1;
  StdChara::_select_menu = -1;
}

}  // namespace
