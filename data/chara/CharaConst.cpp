#include "data/chara/CharaConst.h"

#include <string>

#include "data/Def.h"
#include "engine/io/Log.h"
#include "foundation/record/NumberText.h"

namespace StdChara {

int32_t ConstInt(std::string_view name) {
  const std::optional<std::string> text = GameLib::Def::GetConstData(name);
  if (text) {
    if (const auto value = NumberText::ParseInt32(*text)) return *value;
  }
  const auto fallback = GameLib::Def::GetDefaultConstData(name);
  const auto value = fallback ? NumberText::ParseInt32(*fallback) : std::nullopt;
  engine::LogError("constant " + std::string(name) + " is not an integer; its default used");
  return value.value_or(0);
}

}  // namespace StdChara
