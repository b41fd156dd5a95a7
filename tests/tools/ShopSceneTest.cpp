// The shop against the stand-in server and the sample world, reached from the home footer: its
// three goods lists and VIP panel, a heart-goods purchase through the buy dialog, and a heart
// pack bought for real money through the local test store, which then raises the VIP level;
// the banner picture, the row icons and the navigator's line; the half-time mode; the
// login-bonus notice at start; the item refresh after the offer wall.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "core/MenuHooks.h"
#include "data/item/UserItemHolder.h"
#include "data/user/UserData.h"
#include "display/ColorManager.h"
#include "display/icon/ObjectIcon.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/input/TapPoint.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "foundation/time/TimeManager.h"
#include "navi/navi/NaviChara.h"
#include "net/device/DevicePlugin.h"
#include "net/store/PurchasePlugin.h"
#include "rewards/dialog/ConfirmLoiginBonus.h"
#include "shop/buy/ConfirmAmount.h"
#include "shop/scene/ShopManager.h"
#include "shop/vip/VipInfo.h"
#include "tests/display/RecordingAudioBackend.h"
#include "tests/support/TempFolder.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/tools/SampleClient.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControlList.h"
#include "ui/scene/FadeManager.h"
#include "ui/text/Message.h"

namespace {

using Shop::ShopManager;

constexpr const char* kShopButton =
    "MenuVer5Canvas(Clone)/MenuVer5(Clone)/MenuFooter/FooterMenu_bg/button_shop";

class ShopScene : public sampletest::HomeClientTest {
 protected:
  // The bought counts live for the process: each test starts without an earlier one's.
  void SetUp() override {
    ShopManager::BuyCountDic().clear();
    sampletest::HomeClientTest::SetUp();
  }
  ShopManager* OpenShop() {
    EXPECT_TRUE(h().TapOn(kShopButton));
    return WaitForShop();
  }
  ShopManager* WaitForShop() {
    ShopManager* found = nullptr;
    const bool ready = h().StepUntilRealtime([&] {
      auto* shop = engine::FindObjectOfType<ShopManager>();
      if (shop && shop->IsLoadEnd() && engine::ActiveSceneName() == ShopManager::SCENE_NAME &&
          !FadeManager::isFade() && shop->Confirm()) {
        found = shop;
      }
      return found != nullptr || sampletest::ClientStart::Panel();
    });
    EXPECT_TRUE(ready && found) << client->FirstError() << "\n" << server->Log();
    h().Step(2);
    return found;
  }
  static std::string Text(const engine::SceneObject* root, const std::string& path) {
    const engine::SceneObject* obj = root ? root->Find(path) : nullptr;
    // A text unit's own label, not one of its outline copies.
    const auto* unit = obj ? obj->GetComponentInChildren<TextUnit>(true) : nullptr;
    const engine::TextLabel* label = unit ? unit->textMesh() : nullptr;
    if (!label && obj) label = obj->GetComponentInChildren<engine::TextLabel>(true);
    EXPECT_NE(label, nullptr) << path;
    return label ? label->text() : std::string();
  }
  void Shot(const std::string& name) {
    h().Step(2);
    EXPECT_FALSE(shot->Save(name).empty()) << name;
  }
};

// The picture of the icon under the path, or none; a row's icon by default.
const engine::Sprite* IconSprite(const engine::SceneObject* root,
                                 const std::string& path = "_icon_obj") {
  const engine::SceneObject* holder = root->Find(path);
  const auto* icon = holder ? holder->GetComponentInChildren<ObjectIcon>(true) : nullptr;
  const engine::SpriteRenderer* renderer = icon ? icon->GetIconRenderer() : nullptr;
  return renderer ? renderer->sprite().get() : nullptr;
}

// The camera that draws the object's layer and has its place in view; none when hidden.
const engine::Camera* SeenBy(const engine::SceneObject* obj) {
  for (const engine::Camera* camera : engine::Camera::AllCameras()) {
    if (!camera->SeesLayer(obj->layer())) continue;
    const engine::Vec3 at = camera->WorldToViewport(obj->position());
    if (at.x >= 0.0f && at.x <= 1.0f && at.y >= 0.0f && at.y <= 1.0f) return camera;
  }
  return nullptr;
}
bool InView(const engine::SceneObject* obj) {
  return SeenBy(obj) != nullptr;
}

// Taps the object where its camera shows it (rows share their names, so no path reaches it).
void TapSeen(testsupport::Harness& h, const engine::SceneObject* obj) {
  const engine::Camera* camera = SeenBy(obj);
  ASSERT_NE(camera, nullptr) << obj->name() << " is in no camera's view";
  h.TapAtScreen(camera->WorldToScreen(obj->position()).xy());
}

TEST_F(ShopScene, ListsTheGoodsAndBuysHeartGoodsThroughTheDialog) {
  ShopManager* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(server->Count("/web/shop/get_shop.php"), 1u);
  engine::SceneObject* root = shop->gameObject();
  // Four packs, each known to the test store; sorted goods; the VIP panel at level 2.
  ASSERT_EQ(shop->SaleItems().size(), 4u);
  EXPECT_EQ(*shop->SaleItems()[0].PriceStr, "€1.99(EUR)");
  EXPECT_EQ(root->Find("page_pack/list_anchor/account_item_list")->children().size(), 4u);
  EXPECT_EQ(Text(root, "page_pack/account_point/_dytext_own_hearts"), "1,550");
  EXPECT_TRUE(root->Find("vip/2")->activeSelf());
  EXPECT_FALSE(root->Find("vip/3")->activeSelf());
  EXPECT_EQ(Text(root, "vip/Next/_dytext_next"), "200");
  Shot("shop_packs");

  shop->ChangeTab(1);
  h().Step(2);
  Shot("shop_heart_goods");
  engine::SceneObject* list = root->Find("page_heart/list_anchor/nheart_item_list");
  ASSERT_EQ(list->children().size(), 10u);
  // By the price: the paid-hearts-only mark on goods 303, the any-hearts mark on the rest; the
  // period of goods 305 in its red.
  const auto& goods = list->children();
  EXPECT_TRUE(goods[2]->Find("Price/_case_nheart")->activeSelf());
  EXPECT_FALSE(goods[2]->Find("Price/_case_free_nheart")->activeSelf());
  EXPECT_TRUE(goods[0]->Find("Price/_case_free_nheart")->activeSelf());
  EXPECT_FALSE(goods[0]->Find("Price/Back")->activeSelf());
  EXPECT_FALSE(goods[0]->Find("_dytext_limit_time")->activeSelf());
  ASSERT_TRUE(goods[4]->Find("_dytext_limit_time")->activeSelf());
  EXPECT_EQ(Text(goods[4], "_dytext_limit_time"), "Until: 1/15 12:00");
  EXPECT_EQ(goods[4]->Find("_dytext_limit_time")->GetComponent<TextUnit>()->GetColor(),
            ColorManager::GetNormalColor("red"));
  {
    // It lies inside the row's frame, under the price.
    const auto* period = goods[4]->Find("_dytext_limit_time")->GetComponent<TextUnit>();
    const auto* price = goods[4]->Find("Price/_text_price")->GetComponentInChildren<TextUnit>();
    const auto* frame = goods[4]->Find("frame")->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(period->textMesh() && price && price->textMesh() && frame);
    const engine::Bounds at = period->textMesh()->bounds();
    EXPECT_GT(at.min().y, frame->bounds().min().y + 0.03f);
    EXPECT_LT(at.max().y, price->textMesh()->bounds().min().y);
  }
  EXPECT_TRUE(root->Find("page_gold/list_anchor/gold_item_list")
                  ->children()[0]
                  ->Find("Price/Back")
                  ->activeSelf());
  engine::SceneObject* first = list->children()[0];
  ASSERT_TRUE(h().TapOn(first->Find("_buy_button_obj")->Path()));
  h().Step(2);
  engine::SceneObject* dialog = root->Find("confirm_gold_dialog");
  ASSERT_TRUE(dialog->activeSelf());
  EXPECT_EQ(Text(dialog, "Dialog/text_title"), "Purchase goods with Nova Hearts.");
  EXPECT_EQ(shop->BuyDialog().Preview().use_text, "Total Cost: 30");
  EXPECT_EQ(shop->BuyDialog().Preview().after, "1,520");
  EXPECT_NE(IconSprite(dialog, "Set/Icon"), nullptr) << "the goods' icon";
  Shot("shop_buy_dialog");
  ASSERT_TRUE(h().TapOn(dialog->Find("Set/OkBtn")->Path()));
  ASSERT_TRUE(h().StepUntilRealtime([&] { return root->Find("result_gold_dialog")->activeSelf(); }))
      << client->FirstError();
  EXPECT_EQ(server->Count("/web/shop/exe_buy_nheart.php"), 1u);
  EXPECT_FALSE(dialog->activeSelf());
  EXPECT_EQ(Text(root, "result_gold_dialog/Dialog/text_title"),
            "Purchase with Nova Hearts complete.");
  EXPECT_NE(IconSprite(root, "result_gold_dialog/Dialog/Set/Icon"), nullptr);
  EXPECT_EQ(Text(root, "page_heart/chara_gold_point/_dytext_own_hearts"), "1,520");
}

TEST_F(ShopScene, ADragReachesTheLastOfManyGoodsWhichThenBuys) {
  ShopManager* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  engine::SceneObject* root = shop->gameObject();
  shop->ChangeTab(2);
  h().Step(2);
  const auto& rows = root->Find("page_gold/list_anchor/gold_item_list")->children();
  ASSERT_EQ(rows.size(), 9u);
  const engine::SceneObject* last_buy = rows.back()->Find("_buy_button_obj");
  ASSERT_TRUE(last_buy->activeSelf()) << "affordable with " << UserData::GetGold() << " gold";
  EXPECT_TRUE(InView(rows.front()->Find("_buy_button_obj")));
  EXPECT_FALSE(InView(last_buy)) << "below the list's view at first";

  // The finger pushes the list up from low in its area; it glides and settles at its end.
  h().Flick({330, 100}, {330, 460}, 8);
  h().Step(120);
  ASSERT_TRUE(InView(last_buy));
  EXPECT_FALSE(InView(rows.front()->Find("_buy_button_obj")));
  Shot("shop_gold_list_end");
  TapSeen(h(), last_buy);
  h().Step(2);
  engine::SceneObject* dialog = root->Find("confirm_gold_dialog");
  ASSERT_TRUE(dialog->activeSelf());
  EXPECT_EQ(shop->BuyDialog().Preview().use_text, "Total Cost: 500G");
  EXPECT_NE(IconSprite(dialog, "Set/Icon"), nullptr) << "the goods' icon";
  Shot("shop_gold_buy_dialog");

  ASSERT_TRUE(h().TapOn(dialog->Find("Set/OkBtn")->Path()));
  engine::SceneObject* result = root->Find("result_gold_dialog");
  ASSERT_TRUE(h().StepUntilRealtime([&] { return result->activeSelf(); })) << client->FirstError();
  EXPECT_EQ(server->Count("/web/shop/exe_buy_gold.php"), 1u);
  EXPECT_EQ(Text(result, "Dialog/text_title"), "Gold Shop Purchase");
  EXPECT_NE(IconSprite(result, "Dialog/Set/Icon"), nullptr) << "the bought goods' icon";
  EXPECT_TRUE(audio->PlayedEffect("se_0107"));
  h().Step(30);
  EXPECT_EQ(Text(result, "Dialog/Set/_case_statusNotUp_item/_dytext_item_explain"),
            "Teaches a player Playmaker.");
  Shot("shop_gold_result");
  // The pop-up is a window: the back key closes it and the shop stays.
  h().PressBack();
  h().Step(2);
  EXPECT_FALSE(result->activeSelf());
  EXPECT_EQ(engine::ActiveSceneName(), ShopManager::SCENE_NAME);
}

TEST_F(ShopScene, BuysAHeartPackThroughTheTestStoreAndRaisesTheVipLevel) {
  ShopManager* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  engine::SceneObject* root = shop->gameObject();
  const auto& packs = root->Find("page_pack/list_anchor/account_item_list")->children();
  // 600 hearts and 60 free ones: the paid total passes level 3's 500.
  engine::SceneObject* pack = nullptr;
  for (engine::SceneObject* row : packs) {
    for (const auto* label : row->GetComponentsInChildren<engine::TextLabel>(true)) {
      if (label->text() == "600") pack = row;
    }
  }
  ASSERT_NE(pack, nullptr) << "the 600-heart pack's row";
  // Every row has the same name: a path of its own lets the tap find this one.
  pack->SetName("pack_600");
  ASSERT_TRUE(h().TapOn(pack->Find("_buy_button_obj")->Path()));
  h().Step(2);
  const std::string month = Shop::AmountStages::MonthKey(TimeManager::GetNowDateTime());
  const int64_t spent_before = (*shop->AmountTotal())[month];
  Shop::ConfirmAmount* confirm = shop->Confirm();
  ASSERT_TRUE(confirm->IsActive());
  EXPECT_EQ(confirm->Stage(), Shop::STAGE::CONFIRM_BUY);
  Shot("shop_pack_confirm");
  ASSERT_TRUE(h().TapOn(confirm->gameObject()->FindDeep("_button_buy_ok")->Path()));
  ASSERT_TRUE(h().StepUntilRealtime([&] { return shop->IsBuying(); }));
  ASSERT_TRUE(h().StepUntilRealtime([&] {
    return (!shop->IsBuying() && !shop->IsVipLvUp() &&
            server->Count("/web/shop/exe_vip_lvup.php") > 0) ||
           sampletest::ClientStart::Panel();
  })) << client->FirstError()
      << "\n"
      << server->Log();
  EXPECT_EQ(server->Count("/web/shop/start_purchase.php"), 1u);
  EXPECT_EQ(server->Count("/web/shop/exe_shop.php"), 1u);
  EXPECT_EQ(ShopManager::BuyCountDic()["102"], 1);
  EXPECT_EQ((*shop->AmountTotal())[month], spent_before + 800);
  EXPECT_EQ(shop->SaleItems()[1].BuyCount, 1);
  // The server's item block: 1,250 + 60 free and 300 + 600 paid hearts.
  EXPECT_EQ(GameLib::GameMgr::GetInstance()->GetVirtualCurrancySum(), 2210);
  EXPECT_EQ(Text(root, "page_pack/account_point/_dytext_own_hearts"), "2,210");
  EXPECT_FALSE(PurchasePlugin::CheckSuspendedPuchase());
  // The level-up answer raised the record to level 3; the panel shows it.
  ASSERT_TRUE(h().StepUntilRealtime([&] { return root->Find("vip/3")->activeSelf(); }));
  EXPECT_EQ(Shop::VipState::Record()->lv, 3);
  EXPECT_FALSE(shop->IsMaskUp());
  // The level-up animation's sound, then the result window with the level's rewards, items by
  // their icons.
  engine::SceneObject* result = root->Find("vip_dialog_result");
  ASSERT_TRUE(h().StepUntilRealtime([&] { return result->activeSelf(); }));
  EXPECT_TRUE(audio->PlayedEffect("se_0107"));
  h().Step(2);
  int item_rows = 0;
  // The rows are entries of the window's scroll list, laid 0.55 apart in its own camera's view,
  // so a long list scrolls there instead of running over the close button.
  engine::SceneObject* rewards = result->Find("Dialog/anchor/reward_list");
  ASSERT_TRUE(rewards);
  auto* scroll = rewards->GetComponent<ScrollControlList>();
  ASSERT_TRUE(scroll);
  EXPECT_EQ(scroll->GetNum(), static_cast<int>(rewards->children().size()));
  for (size_t i = 0; i < rewards->children().size(); ++i)
    EXPECT_NEAR(rewards->children()[i]->localPosition().y, -0.55f * static_cast<float>(i), 1e-4f);
  const auto* list_camera = result->Find("Dialog/list_camera")->GetComponent<engine::Camera>();
  for (const engine::SceneObject* row : rewards->children()) {
    // Drawn by the window's list camera, above the window itself.
    EXPECT_EQ(SeenBy(row), list_camera);
    if (!row->Find("Icon")->activeSelf()) continue;
    ++item_rows;
    EXPECT_NE(IconSprite(row, "Icon"), nullptr);
  }
  EXPECT_GE(item_rows, 1);
  Shot("shop_vip_result");
}

// The payment answers as the pop-up shows them; each closes back to a shop that takes taps.
TEST_F(ShopScene, PaymentOutcomesAndTheCautionAfterAnInterruptedPurchase) {
  // A purchase marker left by an interrupted purchase: the first tap shows the caution.
  PurchasePlugin::CreateMarkStartPurchase();
  ShopManager* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  engine::SceneObject* root = shop->gameObject();
  const auto& packs = root->Find("page_pack/list_anchor/account_item_list")->children();
  ASSERT_GE(packs.size(), 2u);
  const std::string buy = packs[1]->Find("_buy_button_obj")->Path();
  Shop::ConfirmAmount* confirm = shop->Confirm();
  ASSERT_TRUE(h().TapOn(buy));
  h().Step(3);
  EXPECT_FALSE(confirm->IsActive());
  h().PressBack();  // closes the caution, which opens the confirmation
  ASSERT_TRUE(h().StepUntilRealtime([&] { return confirm->IsActive(); }));
  confirm->Close();
  h().Step(2);
  ASSERT_TRUE(h().TapOn(buy));  // the second tap of the visit goes straight on
  h().Step(2);
  EXPECT_TRUE(confirm->IsActive());
  confirm->Close();
  PurchasePlugin::DeleteMark();
  h().Step(2);

  struct Case {
    kst7203Activity::PurchaseOutcome outcome;
    const char* title;
    const char* message;
  };
  const Case cases[] = {
      {{false, -1005}, "Cancel", "The purchase has been canceled."},
      {{false, 7}, "Purchase Error", "An error has occurred in the handling of the purchase."},
  };
  engine::SceneObject* error = root->Find("purchase_error");
  for (const Case& c : cases) {
    kst7203Activity::GetInstance().QueuePurchaseOutcome(c.outcome);
    ASSERT_TRUE(h().TapOn(buy));
    h().Step(2);
    ASSERT_TRUE(h().TapOn(confirm->gameObject()->FindDeep("_button_buy_ok")->Path()));
    ASSERT_TRUE(h().StepUntilRealtime([&] { return error->activeSelf(); })) << c.title;
    EXPECT_EQ(Text(error, "Window/_text_title"), c.title);
    EXPECT_EQ(Text(error, "Window/_text_message"), c.message);
    EXPECT_TRUE(shop->IsMaskUp());
    EXPECT_FALSE(shop->IsBuying());
    ASSERT_TRUE(h().TapOn(error->Find("Window/ButtonClose")->Path()));
    h().Step(2);
    EXPECT_FALSE(shop->IsMaskUp()) << c.title;
  }
  EXPECT_EQ(ShopManager::BuyCountDic().count("102"), 0u);

  // Charged by the store but no payment answer: the shop gives up with the purchase error.
  shop->SetAliveCallback(100);
  h().Step(2);
  EXPECT_TRUE(shop->IsMaskUp());
  TimeManager::SetBaseTime(TimeManager::GetNowDateTime().AddSeconds(101));
  ASSERT_TRUE(h().StepUntilRealtime([&] { return error->activeSelf(); }));
  EXPECT_EQ(Text(error, "Window/_text_title"), "Purchase Error");
  ASSERT_TRUE(h().TapOn(error->Find("Window/ButtonClose")->Path()));
  h().Step(2);
  EXPECT_FALSE(shop->IsMaskUp());
}

TEST_F(ShopScene, TheDetailButtonOfAGoodsSetListsItsContents) {
  ShopManager* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  shop->ChangeTab(1);
  h().Step(2);
  engine::SceneObject* list = shop->gameObject()->Find("page_heart/list_anchor/nheart_item_list");
  // The goods of the sample answer with two cakes, notes and gold.
  engine::SceneObject* set = nullptr;
  for (engine::SceneObject* row : list->children()) {
    for (const auto* label : row->GetComponentsInChildren<engine::TextLabel>(true))
      if (label->text() == "Starter set") set = row;
  }
  ASSERT_TRUE(set);
  // The rows share one name, so a path would reach the first: the row's own button is pressed.
  auto* detail = set->Find("Icon/btnDetail")->GetComponent<ButtonAction>();
  ASSERT_TRUE(detail);
  detail->Action();
  ASSERT_TRUE(h().StepUntilRealtime([&] {
    return shop->ItemDetailDialog() && shop->ItemDetailDialog()->IsOpen();
  })) << client->FirstError();
  engine::SceneObject* window = shop->ItemDetailDialog()->GetSceneObject();
  EXPECT_EQ(Text(window, "window/_dyText_itemsetName"), "Starter set");
  EXPECT_EQ(shop->ItemDetailDialog()->GetScrollList()->GetRecordClassList().size(), 3u);
  Shot("shop_goods_contents");
  h().PressBack();
  h().Step(2);
  EXPECT_FALSE(shop->ItemDetailDialog()->IsOpen());
  EXPECT_EQ(engine::ActiveSceneName(), ShopManager::SCENE_NAME) << "the back key took the dialog";
}

TEST_F(ShopScene, ShowsTheBannerPictureTheRowIconsAndTheNavigatorsShopLine) {
  ShopManager* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  engine::SceneObject* root = shop->gameObject();
  const auto& packs = root->Find("page_pack/list_anchor/account_item_list")->children();
  ASSERT_EQ(packs.size(), 4u);
  // Pack 103 is the banner pack: its picture from "cmn/shop_list_banner/pack_1500.png" covers
  // the row in place of the icon, with its period on it.
  engine::SceneObject* banner_row = packs[2];
  EXPECT_EQ(server->Count("/cmn/shop_list_banner/pack_1500.png"), 1u) << server->Log();
  ASSERT_TRUE(banner_row->Find("_bana_img_obj")->activeSelf());
  EXPECT_FALSE(banner_row->Find("_icon_obj")->activeSelf());
  const auto picture = banner_row->FindDeep("banner_sample(重ねる画像)")
                           ->GetComponent<engine::SpriteRenderer>()
                           ->sprite();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->texture()->width(), 520);
  EXPECT_EQ(picture->texture()->height(), 60);
  // Where the row puts its price and buy button the picture is its plain gradient.
  const auto& banner = *picture->texture();
  const engine::Color plain = banner.GetPixel(300, 30);
  for (int x = 380; x < 512; x += 4) {
    const engine::Color seen = banner.GetPixel(x, 30);
    EXPECT_NEAR(seen.r + seen.g + seen.b, plain.r + plain.g + plain.b, 0.02f) << x;
  }
  EXPECT_EQ(Text(banner_row, "_bana_img_obj/_dytext_notice(バナーの上にテキストエリア)"),
            "Until: 5/3 9:05");
  {
    // The period sits inside the picture's frame.
    const auto* notice =
        banner_row->Find("_bana_img_obj/_dytext_notice(バナーの上にテキストエリア)")
            ->GetComponentInChildren<TextUnit>(true);
    const auto* frame =
        banner_row->FindDeep("banner_sample(重ねる画像)")->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(notice && notice->textMesh() && frame);
    const float border = 0.02f;  // the picture's frame, 2 of its 60 pixels
    EXPECT_GT(notice->textMesh()->bounds().min().y, frame->bounds().min().y + border);
    EXPECT_GT(notice->textMesh()->bounds().min().x, frame->bounds().min().x + border);
  }
  // The other packs show the icon of their item, loaded from the art set.
  for (size_t i : {0u, 1u, 3u}) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(packs[i]->Find("_icon_obj")->activeSelf());
    // Item 20007 (pack 104) has no master row: the placeholder picture stands in.
    const engine::Sprite* icon = IconSprite(packs[i]);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->texture()->width(), 96);
  }
  for (const char* list :
       {"page_heart/list_anchor/nheart_item_list", "page_gold/list_anchor/gold_item_list"}) {
    SCOPED_TRACE(list);
    const auto& rows = root->Find(list)->children();
    ASSERT_FALSE(rows.empty());
    for (const engine::SceneObject* row : rows) EXPECT_NE(IconSprite(row), nullptr);
  }
  // The navigator speaks one of the heroines' shop lines.
  const auto* navi = root->Find("NaviChara")->GetComponent<NaviChara>();
  ASSERT_NE(navi, nullptr);
  // The window wraps the line; the words are the master's.
  std::string line = navi->GetMessage()->GetPreparedMessage();
  std::replace(line.begin(), line.end(), '\n', ' ');
  for (size_t at; (at = line.find("  ")) != std::string::npos;) line.erase(at, 1);
  const std::vector<std::string> shop_lines = {"New goods came in today. Take a look!",
                                               "Gold or hearts, both are welcome here."};
  EXPECT_NE(std::find(shop_lines.begin(), shop_lines.end(), line), shop_lines.end()) << line;
  Shot("shop_banner_icons_navi");
}

// The packs' prices, the store's own texts of any width, end in one column clear of their buy
// buttons.
TEST_F(ShopScene, PackPricesEndInOneColumnClearOfTheirBuyButtons) {
  ShopManager* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  const auto& packs =
      shop->gameObject()->Find("page_pack/list_anchor/account_item_list")->children();
  ASSERT_EQ(packs.size(), 4u);
  std::optional<float> column;
  for (const engine::SceneObject* row : packs) {
    const auto* price = row->Find("Price/_text_price")->GetComponent<engine::TextLabel>();
    const auto* buy = row->Find("_buy_button_obj")->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(price && buy);
    SCOPED_TRACE(price->text());
    const float end = price->bounds().max().x;
    if (!column) column = end;
    EXPECT_NEAR(end, *column, 0.01f);
    EXPECT_LT(end + 0.15f, buy->bounds().min().x);
  }
}

// The goods' explanations start right of their icons and end before the counts, at any length.
TEST_F(ShopScene, GoodsExplanationsStayBetweenTheIconAndTheCount) {
  ShopManager* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  engine::SceneObject* root = shop->gameObject();
  const std::pair<int, const char*> pages[] = {{1, "page_heart/list_anchor/nheart_item_list"},
                                               {2, "page_gold/list_anchor/gold_item_list"}};
  for (const auto& [tab, list] : pages) {
    shop->ChangeTab(tab);
    h().Step(2);  // a hidden page's texts are laid out once it shows
    size_t explained = 0;
    for (const engine::SceneObject* row : root->Find(list)->children()) {
      if (!row->activeInHierarchy()) continue;
      const auto* text = row->Find("_text_explain")->GetComponent<TextUnit>();
      const auto* icon = row->Find("_icon_obj")->GetComponentInChildren<ObjectIcon>(true);
      const auto* left = row->Find("_num_limit_obj/caption")->GetComponent<engine::TextLabel>();
      ASSERT_TRUE(text && text->textMesh());
      ASSERT_TRUE(icon && icon->GetIconRenderer());
      ASSERT_TRUE(left);
      const engine::TextLabel* shown = text->textMesh();
      if (shown->text().empty()) continue;
      ++explained;
      SCOPED_TRACE(shown->text());
      EXPECT_GT(shown->bounds().min().x, icon->GetIconRenderer()->bounds().max().x);
      EXPECT_LT(shown->bounds().max().x, left->bounds().min().x);
    }
    EXPECT_GT(explained, 3u) << list;
  }
}

// A dialog covers the footer and the navigator: they are dimmed and take no tap behind it.
TEST_F(ShopScene, AnOpenDialogCoversTheFooterAndTheNavigator) {
  ShopManager* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  engine::SceneObject* root = shop->gameObject();
  shop->ChangeTab(2);
  h().Step(2);
  engine::SceneObject* first = root->Find("page_gold/list_anchor/gold_item_list")->children()[0];
  TapSeen(h(), first->Find("_buy_button_obj"));
  h().Step(2);
  ASSERT_TRUE(root->Find("confirm_gold_dialog")->activeSelf());
  std::string why;
  EXPECT_TRUE(engine::TapPointAt(root->Find("confirm_gold_dialog/Set/OkBtn")->Path(), &why, nullptr,
                                 /*uncovered=*/true))
      << why;
  for (const char* behind :
       {"MenuVer5Canvas(Clone)/HiddenFooterCommon(Clone)/bar_black/footerButton_ownerroom",
        "MenuVer5Canvas(Clone)/HiddenFooterCommon(Clone)/bar_black/footerButton_menu",
        "ShopManager/NaviChara"}) {
    SCOPED_TRACE(behind);
    EXPECT_FALSE(engine::TapPointAt(behind, &why, nullptr, /*uncovered=*/true));
    EXPECT_NE(why.find("covered by ShopManager/confirm_gold_dialog"), std::string::npos) << why;
  }
  // The footer is drawn before the dialog's mask.
  const engine::Camera* footer = SeenBy(engine::FindObject(
      "MenuVer5Canvas(Clone)/HiddenFooterCommon(Clone)/bar_black/footerButton_ownerroom"));
  const engine::Camera* mask = SeenBy(root->Find("confirm_gold_dialog/mask"));
  ASSERT_TRUE(footer && mask);
  EXPECT_LT(footer->depth(), mask->depth());
}

TEST_F(ShopScene, AtHalfTimeOnlyThePacksShowAndTheBackKeyReturnsToTheMatch) {
  bool half_time_started = false;
  engine::RegisterScene(ShopManager::HALF_TIME_SCENE, [&half_time_started] {
    engine::CreateObject("HalfTimeStandIn");
    half_time_started = true;
  });
  // Due, but half time offers no login-bonus notice.
  UserData::SetNextLoginBonusDate(TimeManager::GetNowDateTime().AddSeconds(-1));
  // The match before half time went without the home menu.
  GameLib::GameMgr::GetInstance()->ReleaseMenu();
  FadeManager* fade = FadeManager::GetInstance();
  fade->Reset();
  fade->SetCurrentSceneName(ShopManager::HALF_TIME_SCENE, "");
  fade->LoadLevel(ShopManager::SCENE_NAME, 0.2f, -0.2f, false);
  ShopManager* shop = WaitForShop();
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(shop->IsHalfTime());
  engine::SceneObject* root = shop->gameObject();
  EXPECT_FALSE(root->Find("tabs")->activeSelf());
  EXPECT_TRUE(root->Find("page_pack")->activeSelf());
  EXPECT_EQ(engine::FindObjectOfType<ConfirmLoiginBonus>(), nullptr);
  GameLib::FooterManagerInterface* footers = GameLib::GameMgr::GetInstance()->GetFooterManager();
  ASSERT_NE(footers, nullptr);
  engine::SceneObject* footer = footers->GetNowFooter();
  ASSERT_NE(footer, nullptr);
  EXPECT_EQ(footer->name(), "HiddenFooter_backAndText(Clone)");
  EXPECT_TRUE(footer->activeInHierarchy());
  bool message_shown = false;
  for (const auto* label : footer->GetComponentsInChildren<engine::TextLabel>(true))
    message_shown |= label->text() == ShopManager::HALF_TIME_FOOTER_TEXT;
  EXPECT_TRUE(message_shown);
  Shot("shop_half_time");
  h().PressBack();
  ASSERT_TRUE(h().StepUntilRealtime([&] {
    return half_time_started && engine::ActiveSceneName() == ShopManager::HALF_TIME_SCENE;
  }));
}

TEST_F(ShopScene, OffersTheLoginBonusNoticeWhenADayIsDue) {
  UserData::SetNextLoginBonusDate(TimeManager::GetNowDateTime().AddSeconds(-1));
  ShopManager* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  EXPECT_NE(engine::FindObjectOfType<ConfirmLoiginBonus>(), nullptr);
}

TEST_F(ShopScene, TheOfferWallsCloseRefreshesTheItems) {
  ShopManager* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  ASSERT_EQ(UserItemHolder::GetInstance()->GetItemNum("1"), 1550);
  // The wall's offers credit the account on the server; the close's answer brings the hearts.
  ASSERT_TRUE(server->account->Give("5,0,150"));
  shop->EndAdwallContents();
  ASSERT_TRUE(h().StepUntilRealtime([&] {
    return UserItemHolder::GetInstance()->GetItemNum("1") == 1700;
  })) << server->Log();
  EXPECT_EQ(server->Count("/web/common/do_nothing.php"), 1u);
}

}  // namespace
