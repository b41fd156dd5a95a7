// Fixture of the scroll list tests: a scene with a list, its content object and list camera.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/draw/components/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/ui/UITestSupport.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListBar.h"
#include "ui/list/ScrollControlListCamera.h"

namespace uitest {

class ScrollListTest : public UITest {
 protected:
  ScrollListTest() {
    h.MakeScene("list", [this] {
      h.MakeCamera();
      engine::SceneObject* cam_obj = engine::CreateObject("ListCamera");
      cam_obj->SetLocalPosition({0, 0, -10});
      cam_obj->AddComponent<engine::Camera>()->SetOrthographicSize(3.2f);
      camera = cam_obj->AddComponent<ScrollControlListCamera>();
      content = engine::CreateObject("Content");
      list = content->AddComponent<ScrollControlList>();
      list->SetParent(content);
      list->SetCamera(camera);
      camera->SetTarget(list);
    });
  }

  // A vertical list of one column with `rows` visible rows of 1 world unit each.
  void Configure(int cols, int rows, int entries) {
    list->SetGrid(cols, rows);
    list->SetInterval({1.0f, 1.0f});
    list->SetNum(entries);
  }

  // The scroll offset of the content on the list's axis.
  float OffsetY() const { return list->GetScrollPos().y - list->GetDefaultPos().y; }

  engine::SceneObject* content = nullptr;
  ScrollControlList* list = nullptr;
  ScrollControlListCamera* camera = nullptr;
};

// A bar over a track of 2 (marks at y 1 and -1) whose thumb has a middle part.
struct BarParts {
  engine::SceneObject* track = nullptr;
  engine::SceneObject* middle = nullptr;
  ScrollControlListBar* bar = nullptr;
};

inline BarParts MakeBar(engine::SceneObject* parent = nullptr) {
  BarParts parts;
  parts.track = engine::CreateObject("Track", parent);
  engine::SceneObject* thumb = engine::CreateObject("Thumb", parts.track);
  parts.middle = engine::CreateObject("Middle", thumb);
  engine::SceneObject* top = engine::CreateObject("Min", parts.track);
  engine::SceneObject* bottom = engine::CreateObject("Max", parts.track);
  top->SetLocalPosition({0, 1, 0});
  bottom->SetLocalPosition({0, -1, 0});
  parts.bar = thumb->AddComponent<ScrollControlListBar>();
  parts.bar->SetMarks(top, bottom);
  parts.bar->SetParts(nullptr, parts.middle, nullptr);
  return parts;
}

// The data object of a pooled list entry: its entry number.
struct Entry {
  int number = 0;
};

inline std::vector<ScrollControlList::Data> MakeEntries(int count) {
  std::vector<ScrollControlList::Data> out;
  out.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) out.push_back(std::make_shared<Entry>(Entry{i}));
  return out;
}

inline int EntryOf(const ScrollControlList::Data& data) {
  return static_cast<const Entry*>(data.get())->number;
}

}  // namespace uitest
