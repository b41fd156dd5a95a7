// A heart pack's row as laid out: its period notice, at its longest date, stays inside the row
// and clear of the name, the count and the price, in the banner form and the plain one.

#include <gtest/gtest.h>

#include <string>

#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "shop/goods/StoreItemList.h"
#include "tests/shop/ShopItemsFixture.h"

namespace {

using Shop::ShopSaleUnit;
using Shop::StoreItemInfo;

class SaleRowLayout : public shoptest::ShopItemsTest {
 protected:
  // The shown text's box under the row, found by name at any depth.
  static engine::Bounds TextBox(engine::SceneObject* row, const std::string& name) {
    engine::SceneObject* obj = row->FindDeep(name);
    EXPECT_TRUE(obj && obj->activeInHierarchy()) << name << " is not shown";
    return obj ? obj->GetComponent<engine::TextLabel>()->bounds() : engine::Bounds();
  }
  static bool Overlap(const engine::Bounds& a, const engine::Bounds& b) {
    return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y &&
           b.min().y < a.max().y;
  }
};

TEST_F(SaleRowLayout, TheLongestPeriodNoticeKeepsClearOfTheRowsOtherTexts) {
  for (const bool banner : {true, false}) {
    SCOPED_TRACE(banner ? "banner" : "plain");
    engine::SceneObject* row = engine::Instantiate(Shop::StoreItemList::PACK_UNIT);
    ASSERT_TRUE(row);
    auto* unit = row->GetComponent<ShopSaleUnit>();
    StoreItemInfo pack;
    pack.Id = "101";
    pack.SaleNum = 1500;
    pack.PriceStr = "€19.99(EUR)";
    pack.LimitEnd = "2024-12-31 23:59:00";
    pack.BanaViewFlg = banner ? 1 : 0;
    pack.BanaStrViewFlg = 1;
    if (banner) {
      auto picture = std::make_shared<Shop::BannerData>();
      picture->img = engine::Texture::Create(4, 4, engine::Color::White(), "banner");
      unit->getBannerData(picture);
    }
    Shop::RowContext ctx;
    ctx.item_name = "Nova Hearts";
    unit->Init(pack, ctx, {});
    h.Step();
    const engine::Bounds notice = TextBox(row->Find(banner ? "_bana_img_obj" : "_no_bana_img_obj"),
                                          "_dytext_notice(バナーの上にテキストエリア)");
    const engine::Bounds frame =
        row->Find("frame")->GetComponent<engine::SpriteRenderer>()->bounds();
    EXPECT_GE(notice.min().x, frame.min().x + 0.05f) << "the notice leaves the row on the left";
    EXPECT_LE(notice.max().x, frame.max().x - 0.05f);
    EXPECT_GE(notice.min().y, frame.min().y);
    for (const char* other : {"_text_name", "_text_num", "_text_price"})
      EXPECT_FALSE(Overlap(notice, TextBox(row, other))) << "the notice covers " << other;
  }
}

}  // namespace
