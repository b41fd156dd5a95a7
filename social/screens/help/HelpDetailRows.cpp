/*
 * Turns detail entries into positioned list rows, and filters what a row may show: colour names
 * resolve against a fixed table and picture names against a character whitelist. The layout object
 * keeps its line, item count and current title between calls, so answers must be added in display
 * order and a new list needs a new object.
 */
#include "social/screens/help/HelpDetailRows.h"

namespace helpdetail {

namespace {

bool Shown(const std::optional<std::string>& text) {
  return text && !text->empty() && *text != " ";
}

}  // namespace

std::vector<HelpDetailRow> HelpDetailLayout::Add(const std::vector<HelpDetailEntry>& entries) {
  std::vector<HelpDetailRow> rows;
  for (const HelpDetailEntry& entry : entries) {
    // A missing title reads as "", which matches the initial section, so untitled entries at the
    // start add their rows without a title row.
    const std::string title = entry._title.value_or("");
    if (title != a_now_title) {
      if (!a_now_title.empty()) row_num += 2;
      a_now_title = title;
      rows.push_back({HelpDetailRow::Kind::TITLE, row_num, title, {}});
      ++items;
    } else {
      if (Shown(entry._img)) {
        rows.push_back({HelpDetailRow::Kind::PICTURE, row_num, *entry._img, {}});
        row_num += 10;
        items += 5;
      }
      if (Shown(entry._detail)) {
        rows.push_back(
            {HelpDetailRow::Kind::TEXT, row_num, *entry._detail, entry._color.value_or("")});
        ++items;
      }
    }
    ++row_num;
  }
  return rows;
}

std::optional<engine::Color> HelpDetailColor(std::string_view name) {
  struct Named {
    std::string_view name;
    engine::Color color;
  };
  static constexpr Named kColors[] = {
      {"black", {0, 0, 0, 1}},         {"blue", {0, 0, 1, 1}},
      {"cyan", {0, 1, 1, 1}},          {"gray", {0.5f, 0.5f, 0.5f, 1}},
      {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"green", {0, 1, 0, 1}},
      {"magenta", {1, 0, 1, 1}},       {"red", {1, 0, 0, 1}},
      {"white", {1, 1, 1, 1}},         {"yellow", {1, 0.92156863f, 0.015686275f, 1}},
  };
  for (const Named& n : kColors)
    if (n.name == name) return n.color;
  return std::nullopt;
}

bool IsSafePictureName(std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  for (const char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '.' || c == '-';
    if (!ok) return false;
  }
  return true;
}

}  // namespace helpdetail
