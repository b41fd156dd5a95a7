// The premium-heart breakdown pop-up: the free and paid parts of the currency table written
// with separators, its camera depth, and the object going once the pop-up has closed.

#include <gtest/gtest.h>

#include "display/text/TextUnit.h"
#include "engine/draw/components/Camera.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "shop/ShopComponents.h"
#include "shop/currency/VirtualCurrencyManager.h"
#include "tests/ui/UITestSupport.h"
#include "ui/control/ButtonAction.h"

namespace {

class HeartBreakdown : public uitest::UITest {
 protected:
  HeartBreakdown() { RegisterShopComponents(); }
  static VirtualCurrencyManager* Shown() {
    return engine::FindObjectOfType<VirtualCurrencyManager>();
  }
};

TEST_F(HeartBreakdown, ShowsBothPartsAndGoesWhenClosed) {
  ASSERT_TRUE(Mgr()->SetVitrualCurrancyData(Value(Dict{{"free", 1234}, {"pay", "5678901"}})));
  ASSERT_TRUE(VirtualCurrencyManager::Open(-1));
  VirtualCurrencyManager* manager = Shown();
  ASSERT_NE(manager, nullptr);
  ConfirmVirtualCurrency* confirm = manager->_confirm.get();
  ASSERT_NE(confirm, nullptr);
  EXPECT_TRUE(confirm->IsActive());
  EXPECT_EQ(confirm->_text_free_num->_text, "1,234");
  EXPECT_EQ(confirm->_text_pay_num->_text, "5,678,901");
  const float depth =
      manager->gameObject()->Find("Dialog Camera")->GetComponent<engine::Camera>()->depth();
  h.Step(2);
  engine::ObjRef<VirtualCurrencyManager> alive(manager);
  confirm->GetButtonClose()->Action();
  h.Step(2);
  EXPECT_FALSE(alive) << "the manager goes with its closed pop-up";

  // A depth of 0 or more goes to its camera.
  ASSERT_TRUE(VirtualCurrencyManager::Open(7));
  EXPECT_FLOAT_EQ(
      Shown()->gameObject()->Find("Dialog Camera")->GetComponent<engine::Camera>()->depth(), 7.0f);
  EXPECT_NE(depth, 7.0f);
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

}  // namespace
