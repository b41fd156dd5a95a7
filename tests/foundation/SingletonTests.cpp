/*
 * Checks how long the different singleton bases keep their instance: plain objects, components on
 * a generated "sys:" object, components that live in a scene, and the Kestrel base. The instances
 * are static and outlast a test, so tests that count registrations first call ResetAll to begin
 * with empty lists. Scene tests also need a harness, whose steps carry out the delayed destruction
 * of objects.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "foundation/framework/KestrelSingleton.h"
#include "foundation/singleton/Singleton.h"
#include "foundation/singleton/SingletonSceneBehaviour.h"
#include "foundation/singleton/SingletonSceneBehaviour2.h"
#include "tests/support/Harness.h"

namespace GameLib {
// Declared inside GameLib, as is SysProbe, whose generated object is still expected to be named
// "sys:SysProbe", without the namespace.
class ResetProbe : public Singleton<ResetProbe> {
 public:
  int value = 0;
};
class SysProbe : public SingletonSceneBehaviour2<SysProbe> {};
}  // namespace GameLib

class OtherProbe : public Singleton<OtherProbe> {};
class SceneProbe : public SingletonSceneBehaviour<SceneProbe> {};
class KestrelProbe : public Kestrel::Singleton<KestrelProbe> {};

namespace {

using GameLib::ResetProbe;
using GameLib::SysProbe;

// There are two separate reset lists, one for scene behaviours and one for plain singletons, and
// both must be emptied for a clean start.
void ResetAll() {
  SingletonSceneBehaviour2Destroyer::RemoveAllInheritancedClass();
  SingletonDestroyer::RemoveAllInheritancedClass();
}

TEST(PlainSingleton, ResetFreesAndReRegistersOnce) {
  ResetAll();
  const auto first = ResetProbe::GetInstance();
  first->value = 7;
  EXPECT_EQ(ResetProbe::GetInstance(), first);
  OtherProbe::GetInstance();
  EXPECT_EQ(SingletonDestroyer::Count(), 2u);

  ResetAll();
  EXPECT_FALSE(ResetProbe::IsCreated());
  EXPECT_FALSE(OtherProbe::IsCreated());
  EXPECT_EQ(first->value, 7) << "a reference taken before the reset keeps the old object";
  const auto second = ResetProbe::GetInstance();
  // The old object is still held by first, so its address cannot be reused and the comparison
  // proves that a new object was made.
  EXPECT_NE(second, first);
  // Only ResetProbe was asked for again; OtherProbe does not return to the list until its own
  // GetInstance.
  EXPECT_EQ(SingletonDestroyer::Count(), 1u);

  ResetAll();
  ResetAll();  // the second reset frees nothing
  EXPECT_EQ(SingletonDestroyer::Count(), 0u);
  EXPECT_FALSE(ResetProbe::IsCreated());
}

TEST(SceneSingleton, SysObjectSurvivesScenesAndGoesWithTheReset) {
  testsupport::Harness h;
  ResetAll();
  h.MakeScene("first", [] {});
  SysProbe* probe = SysProbe::GetInstance();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(SysProbe::GetInstance(), probe);
  engine::SceneObject* obj = probe->GetSysSceneObject();
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(obj->name(), "sys:SysProbe");
  EXPECT_TRUE(obj->dontDestroyOnLoad());
  // The reference turns false once the object is destroyed, so it can be tested later where the
  // raw pointer could not.
  engine::ObjRef<engine::SceneObject> ref(obj);

  h.MakeScene("second", [] {});
  EXPECT_TRUE(ref) << "kept across the scene load";
  EXPECT_EQ(SysProbe::InstanceIfAny(), probe);

  ResetAll();
  // The instance pointer is cleared by the reset at once, while the object itself stays until the
  // step below ends the frame.
  EXPECT_EQ(SysProbe::InstanceIfAny(), nullptr);
  EXPECT_EQ(SingletonSceneBehaviour2Destroyer::Count(), 0u);
  h.Step();
  EXPECT_FALSE(ref) << "destroyed at the end of the frame";
  EXPECT_NE(SysProbe::GetInstance(), nullptr);
}

TEST(SceneSingleton, PlacedComponentIsTheInstanceButNotOnTheResetList) {
  testsupport::Harness h;
  ResetAll();
  engine::SceneObject* placed = engine::CreateObject("Placed");
  SysProbe* probe = placed->AddComponent<SysProbe>();
  EXPECT_EQ(SysProbe::GetInstance(), probe);
  // Only an instance that GetInstance makes itself is registered; this one was added by hand, so
  // the list stays empty.
  EXPECT_EQ(SingletonSceneBehaviour2Destroyer::Count(), 0u);

  // A second component while an instance exists destroys itself, leaving its object.
  engine::SceneObject* other = engine::CreateObject("Other");
  engine::ObjRef<SysProbe> dup_ref(other->AddComponent<SysProbe>());
  EXPECT_EQ(SysProbe::GetInstance(), probe);
  h.Step();
  EXPECT_FALSE(dup_ref);
  engine::ObjRef<engine::SceneObject> other_ref(other);
  EXPECT_TRUE(other_ref);

  ResetAll();
  h.Step();
  engine::ObjRef<engine::SceneObject> placed_ref(placed);
  EXPECT_TRUE(placed_ref) << "a placed singleton is not destroyed by the reset";
  // The reset passes over a placed singleton, so its instance has to be freed explicitly for the
  // tests that follow.
  SysProbe::FreeInstance();
}

TEST(SceneSingleton, SceneBehaviourFindsWarnsAndDropsDuplicates) {
  testsupport::Harness h;
  std::vector<std::string> warnings;
  // The hook writes into the local vector by reference, so it must be removed before the vector
  // goes out of scope.
  const int hook = engine::AddLogHook([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
  });
  h.MakeScene("empty", [] {});
  // Instance does not create a component when the scene has none: it returns null and logs one
  // warning.
  EXPECT_EQ(SceneProbe::Instance(), nullptr);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "SceneProbeis nothing");

  SceneProbe* first = nullptr;
  // Created inside the scene callback, so the component belongs to "with" and goes when "after" is
  // loaded.
  h.MakeScene("with", [&] { first = engine::CreateObject("A")->AddComponent<SceneProbe>(); });
  EXPECT_EQ(SceneProbe::Instance(), first);
  engine::ObjRef<SceneProbe> second(engine::CreateObject("B")->AddComponent<SceneProbe>());
  h.Step();
  EXPECT_FALSE(second);
  EXPECT_FALSE(engine::CurrentWorld()->roots().empty());

  h.MakeScene("after", [] {});
  EXPECT_EQ(SceneProbe::InstanceIfAny(), nullptr) << "lives and dies with its scene";
  engine::RemoveLogHook(hook);
}

TEST(KestrelSingleton, CreateOnlyOnAskAndOutsideTheReset) {
  EXPECT_EQ(KestrelProbe::Instance(), nullptr);
  const auto made = KestrelProbe::CreateInstance();
  EXPECT_EQ(KestrelProbe::CreateInstance(), made);
  // The Kestrel base is on neither reset list, so only DestroyInstance ends this one.
  ResetAll();
  EXPECT_EQ(KestrelProbe::Instance(), made);
  KestrelProbe::DestroyInstance();
  EXPECT_EQ(KestrelProbe::Instance(), nullptr);
}

}  // namespace
