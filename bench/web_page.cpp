// The web view's work on a long help page: what its worker does (checking and building the
// page, laying it out at the view's width, painting one strip) and what is left to a frame
// while the page loads (moving the transfers on, handing the worker its next turn, taking
// in the painted strips as pictures).
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <time.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/web/PageBuilder.h"
#include "engine/web/PageCanvas.h"
#include "engine/web/PageTiles.h"
#include "engine/web/WebPage.h"

namespace {

// Forty sections like the sample world's help pages: headings, paragraphs, a list, a table
// and Japanese text, about 1,600 lines tall at 1,025 px.
std::string LongHelpPage() {
  std::string body;
  for (int i = 0; i < 40; ++i) {
    const std::string n = std::to_string(i);
    body += "<h2 id=\"s" + n + "\">Section " + n + "</h2><p>The club room is where every day " +
            "at the club begins. Your navigator heroine greets you, and the <b>banners</b> " +
            "show what is on right now. <a href=\"help_" + n + ".html\">Read more</a></p>" +
            "<ul><li>MATCH: league matches.</li><li>TEAM: your line-up.</li></ul>" +
            "<table><tr><td>Rarity</td><td>Chance</td></tr><tr><td>Rare</td><td>17%</td></tr>" +
            "</table><p>これは日本語の文章です。長い行は画面の幅で折り返されます。</p>";
  }
  return "<html><head><title>Help</title><style>body { background: #f6f4ee; font-size: 17px }"
         "h2 { border-bottom: 2px solid #c9c2ad }</style></head><body>" +
         body + "</body></html>";
}

constexpr const char* kAddress = "http://127.0.0.1/page.html";

std::unique_ptr<engine::PageBuilder> BuiltPage() {
  auto builder = std::make_unique<engine::PageBuilder>();
  builder->SetAddress(kAddress);
  builder->Check(LongHelpPage());
  builder->Build({});
  return builder;
}

void BM_PageBuild(benchmark::State& state) {
  const std::string html = LongHelpPage();
  for (auto _ : state) {
    engine::PageBuilder builder;
    builder.SetAddress(kAddress);
    builder.Check(html);
    benchmark::DoNotOptimize(builder.Build({}));
  }
}
BENCHMARK(BM_PageBuild)->Unit(benchmark::kMillisecond);

void BM_PageLayout(benchmark::State& state) {
  const std::unique_ptr<engine::PageBuilder> page = BuiltPage();
  int width = 1025;
  for (auto _ : state) {
    width = width == 1025 ? 1024 : 1025;  // a new width lays the page out afresh
    benchmark::DoNotOptimize(page->Layout(width, 540, 1.0f));
  }
  state.counters["page_px"] = page->height();
}
BENCHMARK(BM_PageLayout)->Unit(benchmark::kMillisecond);

void BM_PaintStrip(benchmark::State& state) {
  const std::unique_ptr<engine::PageBuilder> page = BuiltPage();
  page->Layout(1025, 540, 1.0f);
  engine::PageCanvas canvas;
  int strip = 0;
  const int strips = page->height() / engine::PageTiles::kStripHeight;
  for (auto _ : state) {
    canvas.Reset(1025, engine::PageTiles::kStripHeight, engine::PageColor{255, 255, 255, 255});
    page->Paint(canvas, 1.0f, (strip++ % strips) * engine::PageTiles::kStripHeight);
    benchmark::DoNotOptimize(canvas.pixels().data());
  }
}
BENCHMARK(BM_PaintStrip)->Unit(benchmark::kMillisecond);

double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The page's frames from its load to its view painted, served from this machine: each frame's
// share in the calling thread's CPU time (the worker's turns run beside them).
void BM_PageFrames(benchmark::State& state) {
  const std::string html = LongHelpPage();
  httplib::Server server;
  server.Get("/page.html", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(html, "text/html");
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { server.listen_after_bind(); });
  const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/page.html";
  std::vector<double> frames;
  for (auto _ : state) {
    engine::WebPage page(url, [](std::string_view) { return true; });
    engine::PageTiles tiles;
    for (bool drawn = false; !drawn;) {
      const double start = ThreadCpuMs();
      page.Poll();
      if (page.Layout(1025, 540, 1.0f)) tiles.Clear();
      tiles.Prepare(page, 1025, 0, 540);
      page.Submit();
      frames.push_back(ThreadCpuMs() - start);
      drawn =
          page.state() != engine::WebPage::State::Loading && page.idle() && tiles.Covers(0, 540);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  server.stop();
  serving.join();
  std::sort(frames.begin(), frames.end());
  state.counters["frames"] = static_cast<double>(frames.size()) / state.iterations();
  state.counters["median_frame_ms"] = frames[frames.size() / 2];
  state.counters["worst_frame_ms"] = frames.back();
}
BENCHMARK(BM_PageFrames)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
