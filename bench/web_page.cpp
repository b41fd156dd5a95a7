// The web view's work on a long help page: laying it out at the view's width and painting
// one strip of it, the steps a page's first frame and a scroll into new rows pay for.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

#include "engine/web/PageCanvas.h"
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

// The page served from this machine, fetched and built once for every benchmark.
class ServedPage {
 public:
  ServedPage() {
    _server.Get("/page.html", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(_html, "text/html");
    });
    const int port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    page =
        std::make_unique<engine::WebPage>("http://127.0.0.1:" + std::to_string(port) + "/page.html",
                                          [](std::string_view) { return true; });
    while (page->state() == engine::WebPage::State::Loading) {
      page->Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  ~ServedPage() {
    _server.stop();
    _thread.join();
  }

  std::unique_ptr<engine::WebPage> page;

 private:
  std::string _html = LongHelpPage();
  httplib::Server _server;
  std::thread _thread;
};

ServedPage& Served() {
  static ServedPage served;
  return served;
}

void BM_PageLayout(benchmark::State& state) {
  engine::WebPage& page = *Served().page;
  int width = 1025;
  for (auto _ : state) {
    width = width == 1025 ? 1024 : 1025;  // a new width lays the page out afresh
    benchmark::DoNotOptimize(page.Layout(width, 540));
  }
  state.counters["page_px"] = page.height();
}
BENCHMARK(BM_PageLayout)->Unit(benchmark::kMillisecond);

void BM_PaintStrip(benchmark::State& state) {
  engine::WebPage& page = *Served().page;
  page.Layout(1025, 540);
  engine::PageCanvas canvas;
  int strip = 0;
  const int strips = page.height() / 256;
  for (auto _ : state) {
    canvas.Reset(1025, 256, engine::PageColor{255, 255, 255, 255});
    page.Paint(canvas, 1.0f, (strip++ % strips) * 256);
    benchmark::DoNotOptimize(canvas.pixels().data());
  }
}
BENCHMARK(BM_PaintStrip)->Unit(benchmark::kMillisecond);

}  // namespace
