/*
 * Reads the font table from the resources and registers each entry's file under its name, skipping
 * entries that fail and returning how many succeeded.
 */
#include "ui/text/ShippedFonts.h"

#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/text/Font.h"
#include "foundation/record/Json.h"

int ShippedFonts::Register(engine::Fonts& fonts) {
  const std::optional<std::string> text = engine::Resources::LoadText(kTable);
  // No table simply means no fonts, without a log line; one that does not parse to a dictionary is
  // logged.
  if (!text) return 0;
  std::string error;
  const std::optional<Value> table = Json::Parse(*text, &error);
  if (!table || !table->IsDict()) {
    engine::LogError(std::string("ShippedFonts: the table ") + kTable + " does not read: " + error);
    return 0;
  }
  int registered = 0;
  for (const auto& [name, entry] : *table->TryGetDict()) {
    const Value* path = entry.Find("path");
    const std::string file(path ? path->AsText() : "");
    const Value* face = entry.Find("face");
    const std::string full = file.starts_with('/') ? file : engine::Resources::PathOf(file);
    // An empty path fails before Register is tried; a missing face means face 0.
    if (file.empty() || full.empty() || !fonts.Register(name, full, face ? face->AsInt32() : 0)) {
      engine::LogError("ShippedFonts: the font '" + name + "' does not open from '" + file + "'");
      continue;
    }
    ++registered;
  }
  return registered;
}
