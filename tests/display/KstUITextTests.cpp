/*
 * Checks that a text component is counted by the text manager, and hears font texture changes,
 * from creation until destruction.
 */
#include <gtest/gtest.h>

#include "display/text/KstUIText.h"
#include "display/text/UITextMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/Harness.h"

namespace {

TEST(KstUIText, RegistersWhileItLives) {
  testsupport::Harness h;
  const std::size_t before = UITextMgr::GetInstance()->Count();
  engine::SceneObject* obj = engine::CreateObject("Text");
  auto* text = obj->AddComponent<KstUIText>();
  EXPECT_EQ(UITextMgr::GetInstance()->Count(), before + 1);
  UITextMgr::GetInstance()->FontTextureChanged();
  EXPECT_EQ(text->fontTextureChanges(), 1);
  engine::Destroy(obj);
  // Destroy takes effect with the next frame, so the count is read after a step.
  h.Step();
  EXPECT_EQ(UITextMgr::GetInstance()->Count(), before);
}

}  // namespace
