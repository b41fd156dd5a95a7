// The character list through the whole client against the stand-in server: a scene link opens
// "chara_list" (which asks for the condition data), a tap opens a card's pop-up, its favourite
// mark changes the card, its status button opens the hub ("get_chara") with the character
// footer, the rental button rents the card out as the answer says, the back key closes the hub,
// and leaving the scene sends the pending mark once.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/scenes/HomeScene.h"
#include "chara/detail/hub/CharaDetail.h"
#include "chara/detail/list/ConditionCharaDetail.h"
#include "chara/detail/list/ConditionCharaUnit.h"
#include "chara/detail/list/ConditionManager.h"
#include "chara/detail/list/StdCondition.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/charascreen/CharaScreenState.h"
#include "display/icon/ObjectIcon.h"
#include "engine/Engine.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/input/TapPoint.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "home/footers/MenuHiddenFooterManager.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/tools/SampleClient.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListCamera.h"
#include "ui/list/ScrollControlListObject.h"
#include "ui/scene/FadeManager.h"

namespace {

using sampletest::ArtWorldTest;
using sampletest::ClientStart;

constexpr const char* kRoot = "ConditionManager/";
constexpr int32_t kRentedCard = 101;  // the sample rental answer's card

std::string Text(const std::string& path) {
  return sampletest::TextAt(kRoot + path);
}
bool Shown(const std::string& path) {
  return sampletest::ShownAt(kRoot + path);
}

TEST_F(ArtWorldTest, TheCharacterListOpensACardsHubAndSendsTheChangedMarkOnLeaving) {
  StdChara::_man_id = -1;
  StdChara::_select_menu = -1;
  ClientStart client(data_dir, server->BaseUrl(), std::nullopt, false, "scene://chara_list");
  ConditionManager* manager = nullptr;
  const bool ready = client.OpenLaunchedScene([&] {
    manager = engine::FindObjectOfType<ConditionManager>();
    return engine::ActiveSceneName() == ConditionManager::SCENE_NAME && !FadeManager::isFade() &&
           manager && manager->IsPreparationEnd();
  });
  ASSERT_TRUE(ready && !ClientStart::Panel()) << client.FirstError() << "\n" << server->Log();
  EXPECT_EQ(server->Count("/web/treatment/get_condition_data.php"), 1u);
  EXPECT_EQ(Text("scene/list_group/text_num"), "15/15");
  testsupport::Screenshot shot{client.h.engine()};
  client.h.Step(3);
  EXPECT_NE(shot.Save("chara_list"), "");
  // The list's locker room draws over the plain backdrop below it (the lower right is empty).
  const engine::Color backdrop{0x22 / 255.0f, 0x30 / 255.0f, 0x5A / 255.0f, 1.0f};
  const engine::Color list_floor = shot.Pixel(1000, 120);
  EXPECT_FALSE(testsupport::SameColor(list_floor, backdrop)) << "the background 2000 is drawn";

  // Each icon's parameter line follows the sort (club order: the decks that hold the card).
  const auto param_lines = [&] {
    std::vector<std::string> lines;
    for (const auto& row : manager->Rows()) {
      engine::SceneObject* param = row ? row->gameObject()->FindDeep("param") : nullptr;
      engine::SceneObject* text = param ? param->Find("text") : nullptr;
      auto* label =
          text && text->activeInHierarchy() ? text->GetComponent<engine::TextLabel>() : nullptr;
      lines.push_back(label ? label->text() : std::string("<hidden>"));
    }
    return lines;
  };
  const std::vector<std::string> lines_before = param_lines();
  ASSERT_EQ(lines_before.size(), 15u) << "a row a card";
  EXPECT_NE(lines_before[0], "<hidden>") << "the sample cards sit in decks";
  // The line sits under the card's picture (whose foot carries the heroine's initials) and
  // above the name.
  for (const auto& row : manager->Rows()) {
    ASSERT_TRUE(row && row->icon());
    const engine::SpriteRenderer* picture = row->icon()->GetIconRenderer();
    engine::SceneObject* line = row->gameObject()->FindDeep("param");
    const auto* marks = line->Find("text")->GetComponent<engine::TextLabel>();
    const auto* name = row->gameObject()->Find("text_name")->GetComponent<engine::TextLabel>();
    ASSERT_TRUE(picture && marks && name);
    const float top = line->Find("back")->GetComponent<engine::Drawable>()->bounds().max().y;
    EXPECT_LE(top, picture->bounds().min().y + 0.01f) << "the line is clear of the picture";
    EXPECT_LE(name->bounds().max().y, marks->bounds().min().y + 0.01f) << "and of the name";
  }

  // The pop-up of the card the sample rental answer rents out.
  std::string row_path;
  for (const auto& row : manager->Rows())
    if (row && row->GetCharaDataEx() && row->GetCharaDataEx()->_man_id == kRentedCard)
      row_path = sampletest::PathOf(row->gameObject());
  ASSERT_FALSE(row_path.empty());
  ASSERT_TRUE(client.h.TapOn(row_path));
  ASSERT_TRUE(client.h.StepUntil([&] { return manager->Detail()->IsActive(); }));
  client.h.Step(15);
  const auto card = GameLib::GameMgr::GetInstance()->GetCharaData(kRentedCard);
  EXPECT_EQ(Text("ConditionCharaDetail/Window/PresetParam/total0"), std::to_string(card->_shoot()));
  EXPECT_EQ(Text("ConditionCharaDetail/Window/PresetParam/total4"),
            std::to_string(card->_stamina()))
      << "the stamina row shows the card's stamina";
  const int32_t mark = card->_favorite;
  ASSERT_TRUE(client.h.TapOn(std::string(kRoot) + "ConditionCharaDetail/Window/favorite"));
  EXPECT_NE(card->_favorite, mark) << "the mark is written into the card at once";
  EXPECT_TRUE(manager->Pending().IsUpdate(kRentedCard));
  client.h.Step(3);
  EXPECT_NE(shot.Save("chara_list_card"), "");

  // The hub on the status page.
  ASSERT_TRUE(client.h.TapOn(std::string(kRoot) + "ConditionCharaDetail/Window/buttons/btn_chara"));
  ASSERT_TRUE(client.h.StepUntilRealtime([&] {
    return manager->Hub().IsLoaded() && Shown("CharaDetail") && !Shown("scene/list_group") &&
           !GameLib::GameMgr::GetInstance()->IsLoadingIndicator();
  })) << client.FirstError()
      << "\n"
      << server->Log();
  EXPECT_EQ(server->Count("/web/chara/get_chara.php"), 1u);
  EXPECT_EQ(manager->Hub().GetFooterMenu(), -1) << "the status page";
  auto* footers =
      dynamic_cast<MenuHiddenFooterManager*>(GameLib::GameMgr::GetInstance()->GetFooterManager());
  ASSERT_NE(footers, nullptr);
  EXPECT_EQ(footers->GetNowHiddenFooter(), footers->GetCreateFooter_Chara());
  EXPECT_FALSE(Shown("CharaDetail/buttons/obj_rental"));
  client.h.Step(3);
  EXPECT_NE(shot.Save("chara_hub"), "");
  EXPECT_FALSE(testsupport::SameColor(shot.Pixel(1000, 120), backdrop)) << "the hub's 2001";
  EXPECT_FALSE(testsupport::SameColor(shot.Pixel(1000, 120), list_floor)) << "not the list's";

  // Rental: the pending mark goes first, then the rental; the card the answer brings is rented.
  ASSERT_TRUE(client.h.TapOn(std::string(kRoot) + "CharaDetail/buttons/btn_rental"));
  ASSERT_TRUE(client.h.StepUntilRealtime([&] { return Shown("CharaDetail/buttons/obj_rental"); }))
      << client.FirstError() << "\n"
      << server->Log();
  EXPECT_EQ(server->Count("/web/chara/exe_chara_data.php"), 1u);
  EXPECT_EQ(server->Count("/web/chara/exe_chara_rental.php"), 1u);
  EXPECT_FALSE(Shown("CharaDetail/buttons/btn_rental"));
  EXPECT_FALSE(manager->Pending().IsUpdate(kRentedCard)) << "sent, so no longer pending";

  // The back key on the status page closes the hub.
  client.h.Step(5);
  client.h.PressBack();
  ASSERT_TRUE(client.h.StepUntil([&] { return Shown("scene/list_group"); }));
  EXPECT_FALSE(Shown("CharaDetail"));
  EXPECT_EQ(param_lines(), lines_before) << "the refreshed rows keep their parameter lines";

  // Leaving: nothing is pending any more, so no second update goes out.
  FadeManager::GetInstance()->LoadLevel(FadeManager::kHomeScene, 0.2f, -0.2f, false);
  ASSERT_TRUE(client.h.StepUntilRealtime([] { return app::IsHomeAtRest(); }))
      << client.FirstError() << "\n"
      << server->Log();
  EXPECT_EQ(server->Count("/web/chara/exe_chara_data.php"), 1u);
  EXPECT_EQ(StdChara::_man_id, -1);
}

// More cards than rows: the list recycles its 30 rows as a drag moves it, and a press the drag
// took over opens no card, while a plain tap still does.
TEST_F(ArtWorldTest, TheListDragsItsThirtyRowsAndAPressADragTookOverOpensNoCard) {
  StdChara::_man_id = -1;
  StdChara::_select_menu = -1;
  ClientStart client(data_dir, server->BaseUrl());
  ASSERT_TRUE(client.BootToHome()) << client.FirstError() << "\n" << server->Log();
  const auto game = GameLib::GameMgr::GetInstance();
  GameLib::GameMgr::CharaDataMap cards = game->GetCharaDataArray();
  const auto model = cards.begin()->second;
  for (int32_t id = 1; cards.size() < 60; ++id) {
    auto card = std::make_shared<StdChara::CharaDataEx>(*model);
    card->_man_id = 5000 + id;
    cards[card->_man_id] = card;
  }
  game->SetCharaDataArray(cards);
  FadeManager::GetInstance()->LoadLevel(ConditionManager::SCENE_NAME, 0.2f, -0.2f, false);
  ConditionManager* manager = nullptr;
  ASSERT_TRUE(client.h.StepUntilRealtime([&] {
    manager = engine::FindObjectOfType<ConditionManager>();
    return engine::ActiveSceneName() == ConditionManager::SCENE_NAME && !FadeManager::isFade() &&
           manager && manager->IsPreparationEnd();
  })) << client.FirstError()
      << "\n"
      << server->Log();
  EXPECT_EQ(Text("scene/list_group/text_num"), "60/60");
  auto* camera = engine::FindObjectOfType<ScrollControlListCamera>();
  ASSERT_NE(camera, nullptr);
  const auto pooled =
      camera->GetTarget()->GetParent()->GetComponentsInChildren<ConditionCharaUnit>(true);
  EXPECT_EQ(pooled.size(), static_cast<size_t>(ConditionManager::POOL_ROWS));
  const auto first_shown = [&] {
    const auto rows = manager->Rows();
    const auto* obj = rows.empty()
                          ? nullptr
                          : rows.front()->gameObject()->GetComponent<ScrollControlListObject>();
    return obj ? obj->index() : -1;
  };
  EXPECT_EQ(first_shown(), 0);

  // A press on the first row that moves a little and is let go still on the row: the drag took
  // it over, so no pop-up; a longer drag moves the rows on to later cards.
  engine::Input& input = client.h.engine().input();
  const auto drag = [&](float distance) {
    std::string why;
    const auto start =
        engine::TapPointAt(sampletest::PathOf(manager->Rows().front()->gameObject()), &why);
    ASSERT_TRUE(start) << why;
    input.PointerDown(*start);
    client.h.Step();
    for (int i = 1; i <= 10; ++i) {
      input.PointerMove({start->x, start->y + distance * static_cast<float>(i) / 10.0f});
      client.h.Step();
    }
    input.PointerUp({start->x, start->y + distance});
    client.h.Step(60);
  };
  drag(40.0f);
  EXPECT_FALSE(manager->Detail()->IsActive()) << "the drag took the press over";
  drag(300.0f);
  EXPECT_GT(first_shown(), 0) << "the drag moved the list and the rows took later cards";
  EXPECT_FALSE(manager->Detail()->IsActive());

  // A plain tap on a shown row opens its card.
  const auto rows = manager->Rows();
  ASSERT_FALSE(rows.empty());
  const int32_t tapped = rows[rows.size() / 2]->GetCharaDataEx()->_man_id;
  ASSERT_TRUE(client.h.TapOn(sampletest::PathOf(rows[rows.size() / 2]->gameObject())));
  ASSERT_TRUE(client.h.StepUntil([&] { return manager->Detail()->IsActive(); }));
  EXPECT_EQ(StdCondition::getSelectCharaManId(), tapped);
}

}  // namespace
