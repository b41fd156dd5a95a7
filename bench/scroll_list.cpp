// One frame of a flicked 5,000-entry scroll list with recycled rows (update and draw), and
// how many row objects the list needed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/HeadlessRenderer.h"
#include "engine/Engine.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "engine/time/Time.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListCamera.h"

namespace {

constexpr int kEntries = 5000;
constexpr int kPool = 12;  // rows of 0.64 in a 6.4-high view, one in reserve

struct Entry {
  std::string title;
};

void BM_FlickedListFrame(benchmark::State& state) {
  engine::Engine engine;
  engine::Time::SetManualClock(true);
  auto renderer = bench::AttachHeadlessRenderer(state, engine);
  if (!renderer) return;

  engine::SceneObject* main = engine::CreateObject("Main Camera");
  main->SetTag("MainCamera");
  main->SetLocalPosition({0, 0, -10});
  main->AddComponent<engine::Camera>();
  engine::SceneObject* cam_obj = engine::CreateObject("ListCamera");
  cam_obj->SetLocalPosition({0, 0, -10});
  cam_obj->AddComponent<engine::Camera>()->SetOrthographicSize(3.2f);
  auto* camera = cam_obj->AddComponent<ScrollControlListCamera>();

  engine::SceneObject* content = engine::CreateObject("Content");
  auto* list = content->AddComponent<ScrollControlList>();
  list->SetParent(content);
  list->SetGrid(1, 10);
  list->SetInterval({1.0f, 0.64f});
  list->SetCamera(camera);
  camera->SetTarget(list);
  camera->SetFocusSpeed({0.0f, 0.5f});
  camera->SetFocusMargin({0.0f, 0.5f});

  engine::SceneObject* templ = engine::CreateObject("Row");
  auto* sprite = templ->AddComponent<engine::SpriteRenderer>();
  sprite->SetSprite(renderer->sprites().WhiteSprite());
  sprite->SetSize({5.0f, 0.6f});
  templ->AddComponent<engine::TextLabel>()->SetFontSize(18);
  templ->SetActive(false);

  int rebinds = 0;
  list->SetNum(0);
  list->SetUseBaseObject(true);
  list->SetReverseOffset(1);
  list->CreateBaseObject(
      templ, kPool, {}, [&rebinds](ScrollControlListObject* row, const ScrollControlList::Data& d) {
        ++rebinds;
        row->gameObject()->GetComponent<engine::TextLabel>()->SetText(
            static_cast<const Entry*>(d.get())->title);
      });
  std::vector<ScrollControlList::Data> entries;
  for (int i = 0; i < kEntries; ++i)
    entries.push_back(std::make_shared<Entry>(Entry{"Entry No." + std::to_string(i)}));
  list->SetBaseObjectList(entries);
  list->UpdatePos();
  list->UpdateBaseObject(true, true);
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

}  // namespace

BENCHMARK(BM_FlickedListFrame)->Unit(benchmark::kMicrosecond);
