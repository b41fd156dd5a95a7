// The world's rooms: the lowest free room first whatever order rooms came back in, sizes and
// alignment, pools outliving their world, rooms given back on another thread, and objects
// built again in the rooms of the ones destroyed before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/Rooms.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace {

using engine::GiveRoom;
using engine::Rooms;

std::vector<void*> TakeMany(Rooms& rooms, size_t count, size_t bytes) {
  std::vector<void*> out;
  for (size_t i = 0; i < count; ++i) out.push_back(rooms.Take(bytes));
  return out;
}

TEST(Rooms, RoomsGivenBackInAnyOrderAreTakenAgainLowestFirst) {
  Rooms rooms;
  // 700 rooms of one class span several blocks and many words of the free bits.
  const std::vector<void*> first = TakeMany(rooms, 700, 40);
  EXPECT_EQ(std::set<void*>(first.begin(), first.end()).size(), first.size());
  std::vector<void*> shuffled = first;
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
  for (void* room : shuffled) GiveRoom(room);
  EXPECT_EQ(TakeMany(rooms, 700, 40), first);

  // A few holes are filled lowest first, before any room never taken.
  for (size_t i : {600u, 3u, 250u}) GiveRoom(first[i]);
  EXPECT_EQ(TakeMany(rooms, 3, 40), (std::vector<void*>{first[3], first[250], first[600]}));
  for (void* room : first) GiveRoom(room);
}

TEST(Rooms, EverySizeGetsAnAlignedRoomOfItsOwn) {
  Rooms rooms;
  // Each class edge, the largest pooled size and sizes from the heap.
  for (size_t bytes : {0u, 1u, 15u, 16u, 17u, 100u, 496u, 497u, 512u, 5000u}) {
    SCOPED_TRACE(bytes);
    std::vector<void*> taken = TakeMany(rooms, 3, bytes);
    for (void* room : taken) {
      EXPECT_EQ(reinterpret_cast<uintptr_t>(room) % 16, 0u);
      std::memset(room, 0xAB, bytes);  // under ASan, a room smaller than asked is reported
    }
    for (void* room : taken) GiveRoom(room);
  }
  GiveRoom(nullptr);
}

TEST(Rooms, APoolOutlivesItsOwnerUntilItsLastRoomIsBack) {
  auto rooms = std::make_unique<Rooms>();
  void* kept = rooms->Take(24);
  void* given = rooms->Take(24);
  GiveRoom(given);
  rooms.reset();
  std::memset(kept, 1, 24);
  GiveRoom(kept);  // under ASan and LeakSanitizer: no use after free, the pool freed with it
}

TEST(Rooms, RoomsComeBackFromAnotherThreadWhileTheOwnerTakesMore) {
  Rooms rooms;
  const std::vector<void*> handed = TakeMany(rooms, 2000, 48);
  std::vector<void*> own;
  std::thread worker([&handed] {
    for (void* room : handed) GiveRoom(room);
  });
  for (int i = 0; i < 2000; ++i) own.push_back(rooms.Take(48));
  worker.join();
  for (void* room : own) GiveRoom(room);
  // Every room came back once: the lowest 4000 hold each handed room once.
  std::vector<void*> again = TakeMany(rooms, 4000, 48);
  std::set<void*> distinct(again.begin(), again.end());
  EXPECT_EQ(distinct.size(), again.size());
  for (void* room : handed) EXPECT_EQ(distinct.count(room), 1u);
  for (void* room : again) GiveRoom(room);
}

engine::Routine Forever() {
  for (;;) co_await engine::NextFrame{};
}

class Runner : public engine::Component {
 public:
  void Start() override { StartRoutine(Forever(), "forever"); }
};

// A component larger than the largest room comes from the heap.
class Big : public engine::Component {
 public:
  char payload[2048] = {};
};

// The places of the pooled parts of each object, in building order.
std::vector<const void*> BuildRunners(int count) {
  std::vector<const void*> places;
  for (int i = 0; i < count; ++i) {
    engine::SceneObject* o = engine::CreateObject("runner");
    places.push_back(o->AddComponent<Runner>());
    places.push_back(o->AddComponent<engine::BoxCollider2D>());
    o->AddComponent<Big>();  // from the heap: wherever the allocator puts it
    places.push_back(o->lifeToken().get());
  }
  return places;
}

TEST(Rooms, ObjectsBuiltAgainTakeTheRoomsOfTheOnesDestroyed) {
  engine::Engine engine;
  engine::Time::SetManualClock(true);
  const std::vector<const void*> first = BuildRunners(300);
  engine.Step();  // starts the routines
  for (engine::SceneObject* root : engine::RootObjects()) engine::Destroy(root);
  engine.Step();  // destroys them
  engine.Step();  // forgets the routines' states
  EXPECT_EQ(engine.world().objectCount(), 0u);
  // The same places in the same order, however the destroys gave them back.
  EXPECT_EQ(BuildRunners(300), first);
}

TEST(Rooms, HandlesRoutinesAndComponentsOutliveTheirEngineSafely) {
  engine::ObjRef<engine::SceneObject> object;
  engine::RoutineHandle handle;
  engine::Routine unstarted;
  std::unique_ptr<Runner> loose;
  {
    engine::Engine engine;
    engine::SceneObject* o = engine::CreateObject("kept");
    object = o;
    handle = o->AddComponent<engine::Component>()->StartRoutine(Forever());
    unstarted = Forever();
    loose = std::make_unique<Runner>();  // never attached
  }
  EXPECT_EQ(object.get(), nullptr);
  EXPECT_FALSE(handle.IsRunning());
  // Each goes back to a pool whose world is gone (ASan reports any use of freed memory).
  unstarted = engine::Routine();
  loose.reset();
  object.reset();
  handle = engine::RoutineHandle();
  // With no Engine, rooms come from the heap.
  EXPECT_EQ(engine::CurrentWorld(), nullptr);
  engine::ObjRef<Runner> bare(new Runner);
  std::unique_ptr<Runner> owned(bare.get());
  EXPECT_NE(bare.get(), nullptr);
  owned.reset();
  EXPECT_EQ(bare.get(), nullptr);
}

}  // namespace
