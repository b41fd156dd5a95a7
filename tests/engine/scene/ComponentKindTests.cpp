// Kinds answered from the per-type table must match a dynamic_cast for every type, however many
// types it has seen (the table grows as they come).
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/scene/ComponentKind.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/Harness.h"

namespace {

class Base : public engine::Component {};
template <int N>
class Derived : public Base {};
template <int N>
class Other : public engine::Component {};

template <int... N>
void AddAll(engine::SceneObject* o, std::integer_sequence<int, N...>) {
  (o->AddComponent<Derived<N>>(), ...);
  (o->AddComponent<Other<N>>(), ...);
}

TEST(ComponentKind, AnswersMatchTheClassTreeForManyTypes) {
  testsupport::Harness harness;
  engine::SceneObject* o = engine::CreateObject("kinds");
  AddAll(o, std::make_integer_sequence<int, 90>{});
  o->AddComponent<Base>();
  for (int round = 0; round < 2; ++round) {  // the second round reads the table only
    int bases = 0;
    for (int i = 0; i < o->componentCount(); ++i) {
      engine::Component* c = o->GetComponentAt(i);
      const bool is = engine::IsKindOf<Base>(*c);
      ASSERT_EQ(is, dynamic_cast<Base*>(c) != nullptr) << "component " << i;
      bases += is;
    }
    EXPECT_EQ(bases, 91);
  }
}

}  // namespace
