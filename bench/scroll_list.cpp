// One frame of a flicked 5,000-entry scroll list with recycled rows (update and draw), and
// how many row objects the list needed; the same for a paging carousel of such lists.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/HeadlessRenderer.h"
#include "engine/Engine.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/device/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "engine/time/Time.h"
#include "ui/list/ScrollControl.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListCamera.h"

namespace {

constexpr int kEntries = 5000;
constexpr int kPool = 12;  // rows of 0.64 in a 6.4-high view, one in reserve

struct Entry {
  std::string title;
};

engine::SceneObject* MakeMainCamera() {
  engine::SceneObject* main = engine::CreateObject("Main Camera");
  main->SetTag("MainCamera");
  main->SetLocalPosition({0, 0, -10});
  main->AddComponent<engine::Camera>();
  return main;
}

// A list camera object over the layout.
ScrollControlListCamera* MakeListCamera(const std::string& name) {
  engine::SceneObject* cam_obj = engine::CreateObject(name);
  cam_obj->SetLocalPosition({0, 0, -10});
  cam_obj->AddComponent<engine::Camera>()->SetOrthographicSize(3.2f);
  auto* camera = cam_obj->AddComponent<ScrollControlListCamera>();
  camera->SetFocusSpeed({0.0f, 0.5f});
  camera->SetFocusMargin({0.0f, 0.5f});
  return camera;
}

// A list of `entries` rows of 0.64 shown by a pool of kPool recycled rows; every rebind is
// counted in `rebinds`.
ScrollControlList* MakeRecycledList(engine::SceneObject* content, engine::Renderer& renderer,
                                    ScrollControlListCamera* camera, int entries, int& rebinds) {
  auto* list = content->AddComponent<ScrollControlList>();
  list->SetParent(content);
  list->SetGrid(1, 10);
  list->SetInterval({1.0f, 0.64f});
  list->SetCamera(camera);
  camera->SetTarget(list);

  engine::SceneObject* templ = engine::CreateObject("Row");
  auto* sprite = templ->AddComponent<engine::SpriteRenderer>();
  sprite->SetSprite(renderer.sprites().WhiteSprite());
  sprite->SetSize({5.0f, 0.6f});
  templ->AddComponent<engine::TextLabel>()->SetFontSize(18);
  templ->SetActive(false);

  list->SetNum(0);
  list->SetUseBaseObject(true);
  list->SetReverseOffset(1);
  list->CreateBaseObject(
      templ, kPool, {}, [&rebinds](ScrollControlListObject* row, const ScrollControlList::Data& d) {
        ++rebinds;
        row->gameObject()->GetComponent<engine::TextLabel>()->SetText(
            static_cast<const Entry*>(d.get())->title);
      });
  std::vector<ScrollControlList::Data> rows;
  for (int i = 0; i < entries; ++i)
    rows.push_back(std::make_shared<Entry>(Entry{"Entry No." + std::to_string(i)}));
  list->SetBaseObjectList(rows);
  list->UpdatePos();
  list->UpdateBaseObject(true, true);
  return list;
}

void BM_FlickedListFrame(benchmark::State& state) {
  engine::Engine engine;
  engine::Time::SetManualClock(true);
  auto renderer = bench::AttachHeadlessRenderer(state, engine);
  if (!renderer) return;
  MakeMainCamera();
  ScrollControlListCamera* camera = MakeListCamera("ListCamera");
  engine::SceneObject* content = engine::CreateObject("Content");
  int rebinds = 0;
  ScrollControlList* list = MakeRecycledList(content, *renderer, camera, kEntries, rebinds);
  engine.Step();

  for (auto _ : state) {
    // A new flick whenever the last one came to rest; back to the top at the end.
    if (!camera->GetSlideState() && !camera->GetFocusState()) {
      if (list->GetRate().y >= 1.0f) list->SetPosY_fromRate(0.0f, false, true);
      camera->Slide({0.0f, 2.0f});
    }
    engine.Step();
  }
  state.counters["rows_created"] = static_cast<double>(list->GetBaseObjectList().size());
  state.counters["rows_alive"] = static_cast<double>(content->childCount());
  state.counters["rebinds_per_frame"] =
      static_cast<double>(rebinds) / static_cast<double>(state.iterations() + 1);
}

// One frame of a looping five-page carousel, each page holding a 1,000-entry recycled list
// under the shared list camera, flicked on to the next page whenever the last move ended.
void BM_CarouselFrame(benchmark::State& state) {
  constexpr int kPages = 5;
  constexpr int kPageEntries = 1000;
  engine::Engine engine;
  engine::Time::SetManualClock(true);
  auto renderer = bench::AttachHeadlessRenderer(state, engine);
  if (!renderer) return;
  MakeMainCamera();
  engine::SceneObject* cam = engine::CreateObject("Carousel");
  cam->SetLocalPosition({0, 0, -10});
  cam->AddComponent<engine::Camera>()->SetOrthographicSize(3.2f);
  auto* carousel = cam->AddComponent<ScrollControl>();
  carousel->SetLoop(true);
  carousel->SetInterval({9.6f, 0.0f});
  carousel->_flick_speed = 0.3f;
  ScrollControlListCamera* list_camera = MakeListCamera("ListCamera");
  carousel->SetListCamera(list_camera);
  int rebinds = 0;
  std::vector<ScrollControlList*> lists;
  for (int i = 0; i < kPages; ++i) {
    engine::SceneObject* page = engine::CreateObject("Page" + std::to_string(i));
    page->SetLocalPosition({9.6f * static_cast<float>(i), 0, 0});
    engine::SceneObject* content = engine::CreateObject("Content", page);
    lists.push_back(MakeRecycledList(content, *renderer, list_camera, kPageEntries, rebinds));
    carousel->Add(page, false, false);
  }
  engine.Step();
  carousel->Init(0, true);
  carousel->Refresh();
  engine.Step();
  int moves = 0;
  for (auto _ : state) {
    if (!carousel->IsMoving()) {
      carousel->FlickLeft();  // lays out the next page beside this one, then moves
      ++moves;
    }
    engine.Step();
  }
  size_t rows_created = 0;
  for (const ScrollControlList* list : lists) rows_created += list->GetBaseObjectList().size();
  state.counters["rows_created"] = static_cast<double>(rows_created);
  state.counters["page_moves"] = static_cast<double>(moves);
  state.counters["rebinds_per_frame"] =
      static_cast<double>(rebinds) / static_cast<double>(state.iterations() + 1);
}

}  // namespace

BENCHMARK(BM_FlickedListFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CarouselFrame)->Unit(benchmark::kMicrosecond);
