#include "data/charamaster/GrowData.h"

#include <array>
#include <string_view>
#include <utility>

#include "data/master/MasterRowRead.h"

namespace StdChara {

namespace {

namespace Read = GameLib::MasterRowRead;

// No recovery gain (index 5).
constexpr std::array<std::pair<std::string_view, int32_t>, 8> kAddKeys = {{
    {"add_shoot", 0},
    {"add_dribble", 1},
    {"add_pass", 2},
    {"add_technic", 3},
    {"add_stamina", 4},
    {"add_company", 6},
    {"add_stadium", 7},
    {"add_clubhouse", 8},
}};

}  // namespace

GrowData::GrowData(const Dict& row, ReadStatus& status) {
  _lv = Read::TypedInt(row, "lv", std::nullopt, status);
  _exp = Read::TypedInt(row, "exp", std::nullopt, status);
  for (const auto& [key, index] : kAddKeys) _add_param[index] = Read::TypedInt(row, key, 0, status);
}

}  // namespace StdChara
