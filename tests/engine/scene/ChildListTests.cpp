// The child list against a plain vector: the same order after any mix of removals from the
// front, the back and the middle, inserts and appends; and sibling order through the tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/scene/ChildList.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/Harness.h"

namespace {

using engine::ChildList;
using engine::SceneObject;

// Compares every way of reading the list with the model. A size mismatch returns early, because
// the later checks walk both by the model's length, but it returns only from this helper, so a
// looping caller has to test for failure itself. Objects must be distinct for the IndexOf check to
// hold.
void ExpectSame(const ChildList& list, const std::vector<SceneObject*>& model) {
  ASSERT_EQ(list.size(), model.size());
  EXPECT_EQ(list.empty(), model.empty());
  EXPECT_TRUE(std::equal(list.begin(), list.end(), model.begin()));
  for (size_t i = 0; i < model.size(); ++i) EXPECT_EQ(list.IndexOf(model[i]), i);
  if (!model.empty()) {
    EXPECT_EQ(list.front(), model.front());
    EXPECT_EQ(list.back(), model.back());
  }
  EXPECT_EQ(std::vector<SceneObject*>(list), model);
}

TEST(ChildList, KeepsTheOrderOfAVectorUnderAnyMixOfChanges) {
  testsupport::Harness h;
  std::vector<SceneObject*> pool;
  // Half of the 40 objects fill the list at the start of each case, and the other 20 feed the
  // inserts and appends.
  for (int i = 0; i < 40; ++i) pool.push_back(engine::CreateObject("o"));
  enum Op { kRemoveFront, kRemoveBack, kRemoveMiddle, kRemoveAbsent, kInsert, kPushBack };
  struct Case {
    const char* name;
    std::vector<Op> ops;  // repeated in turn until the pool is used up
  };
  const Case cases[] = {
      {"drain from the front", {kRemoveFront}},
      {"drain from the back", {kRemoveBack}},
      {"queue: append, remove the front", {kPushBack, kPushBack, kRemoveFront}},
      {"front removals then inserts at the front", {kRemoveFront, kRemoveFront, kInsert}},
      {"middle removals and inserts", {kRemoveMiddle, kInsert, kRemoveAbsent, kRemoveMiddle}},
      {"everything", {kRemoveFront, kPushBack, kRemoveMiddle, kInsert, kRemoveBack, kInsert}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChildList list;
    std::vector<SceneObject*> model;
    size_t next = 0;  // pool objects not in the list yet
    for (; next < 20; ++next) {
      list.push_back(pool[next]);
      model.push_back(pool[next]);
    }
    // A fixed seed for each case makes a failing sequence repeat exactly.
    uint32_t seed = 7;
    // Cases that add nothing never move next, so the step limit ends them; the others stop once
    // the pool is used up. The queue case adds two objects in three steps and is done after 29.
    // The bound on next also keeps pool[next] valid below.
    for (size_t step = 0; step < 200 && next < pool.size(); ++step) {
      seed = seed * 1103515245u + 12345u;
      const Op op = c.ops[step % c.ops.size()];
      if (op == kPushBack || op == kInsert) {
        // The index may lie up to two past the end: with 20 entries it runs from 0 to 22. Insert
        // must treat 21 and 22 as an append, which the model copies by clamping. The shift skips
        // the low bits, which repeat quickly in this kind of generator.
        const size_t at = op == kInsert ? (seed >> 8) % (model.size() + 3) : model.size();
        list.Insert(at, pool[next]);
        model.insert(model.begin() + static_cast<std::ptrdiff_t>(std::min(at, model.size())),
                     pool[next]);
        ++next;
      } else if (op == kRemoveAbsent) {
        // This object has not been added yet, so the call must leave the list unchanged.
        list.Remove(pool[next]);
      } else if (!model.empty()) {
        const size_t at = op == kRemoveFront  ? 0
                          : op == kRemoveBack ? model.size() - 1
                                              : (seed >> 8) % model.size();
        list.Remove(model[at]);
        model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
      }
      ExpectSame(list, model);
      // Stops at the first difference, as each later step would only report it again.
      if (::testing::Test::HasFailure()) return;
    }
  }
}

TEST(ChildList, SiblingsDestroyedInOrderOrInReverseLeaveTheRestInOrder) {
  testsupport::Harness h;
  SceneObject* parent = engine::CreateObject("parent");
  std::vector<SceneObject*> kids;
  for (int i = 0; i < 12; ++i) kids.push_back(engine::CreateObject("k", parent));
  for (int i = 0; i < 3; ++i) engine::Destroy(kids[static_cast<size_t>(i)]);   // the first ones
  for (int i = 9; i < 12; ++i) engine::Destroy(kids[static_cast<size_t>(i)]);  // the last ones
  engine::Destroy(kids[6]);
  // Destroy is deferred, so the children leave the list during this step.
  h.Step();
  const std::vector<SceneObject*> left{kids[3], kids[4], kids[5], kids[7], kids[8]};
  ExpectSame(parent->children(), left);
  EXPECT_EQ(kids[7]->GetSiblingIndex(), 3);
  kids[8]->SetAsFirstSibling();
  kids[3]->SetAsLastSibling();
  // An index past the end means the last place. From 3, 4, 5, 7, 8 the calls give 8, 3, 4, 5, 7,
  // then 8, 4, 5, 7, 3, and now 8, 4, 7, 3, 5.
  kids[5]->SetSiblingIndex(99);
  ExpectSame(parent->children(), {kids[8], kids[4], kids[7], kids[3], kids[5]});
  EXPECT_EQ(parent->GetChild(0), kids[8]);
}

}  // namespace
