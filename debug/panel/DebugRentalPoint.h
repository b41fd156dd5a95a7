// The rental-point panel: loads the server's reward table by day, takes a number of points
// and a day, and sends both once.
#pragma once

// Phases: 0 wait for the first server contact (a server version held) and ask for the table,
// 1 wait for the answer, 2 edit, 3 done (only the caption shows until the scene is loaded
// again). The first fixed pair always carries the typed points, the second the chosen day.
// Template properties: "x", "y", "labelText", "labelLabelWidth", "url", "constParam".

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "debug/panel/DebugInputBase.h"

class HttpLoader;
namespace GameLib {
class ObjectData;
}

class DebugRentalPoint : public DebugCaptionPanel {
 public:
  DebugRentalPoint() : DebugCaptionPanel(400) {}
  using Rewards = std::vector<std::shared_ptr<GameLib::ObjectData>>;

  void ReadProperties(const engine::PropertyReader& reader) override;
  // The phase steps and the first pair's points.
  void Update() override;
  void OnGUI() override;
  // The points field's text read back: a whole number, else 0.
  void SetPointsText(const std::string& text);
  void ChooseDay(const std::string& day_key);
  // "go": sends every fixed pair, then phase 3.
  void Send();
  // "<day + 1>Day #: <name of the day's first reward>".
  static std::string DayButtonText(const std::string& day_key, const Rewards& rewards);

  std::string _url;
  std::vector<DebugConstParam> _constParam;
  engine::Vec2 scrollViewVector;
  std::shared_ptr<HttpLoader> _http_loader;
  std::vector<std::pair<std::string, Rewards>> _rental_reward_data;
  int32_t _debug_rental_phase = 0;
  int32_t _tmp_num = 0;

 private:
  void ReadTable();
  void DrawEdit();
};
