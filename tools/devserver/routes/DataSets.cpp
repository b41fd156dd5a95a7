// The per-user data sets the stand-in's answers deliver.

#include "tools/devserver/routes/DataSets.h"

#include <charconv>
#include <string>

#include "tools/devserver/FieldText.h"

namespace devserver {

// A second provider for the same type replaces the first.
void DataSets::Provide(int32_t type, Provider provider) {
  std::lock_guard lock(_mutex);
  _providers[type] = std::move(provider);
}

// Creates "udres" when it is missing or not a dictionary. Without `replace`, a set already in the
// answer stays and its provider is not called. Callers hold the lock while providers run, so a
// provider must not call back into this object.
void DataSets::Put(int32_t type, const Provider& provider, bool replace, Dict& answer) const {
  Value* sets = answer.Find("udres");
  if (!sets || !sets->IsDict()) {
    answer.Set("udres", Dict{});
    sets = answer.Find("udres");
  }
  Dict& members = *sets->TryGetDict();
  const std::string key = std::to_string(type);
  if (replace || !members.Contains(key)) members.Set(key, provider());
}

// "udreq" is a hexadecimal mask whose bit n asks for type n: "4000" asks for type 14. Text that
// does not parse to its end, such as one with a "0x" prefix, adds nothing.
void DataSets::Answer(const Dict& fields, Dict& answer) const {
  const std::string mask_text = TextOf(fields, "udreq");
  uint64_t mask = 0;
  const auto [end, ec] =
      std::from_chars(mask_text.data(), mask_text.data() + mask_text.size(), mask, 16);
  if (mask_text.empty() || ec != std::errc() || end != mask_text.data() + mask_text.size()) return;
  std::lock_guard lock(_mutex);
  for (const auto& [type, provider] : _providers) {
    // The upper bound keeps the shift within the mask's 64 bits; type 0 is not served by mask.
    if (type > 0 && type < 64 && (mask >> type & 1) != 0) Put(type, provider, false, answer);
  }
}

void DataSets::AnswerAll(Dict& answer) const {
  std::lock_guard lock(_mutex);
  for (const auto& [type, provider] : _providers) Put(type, provider, true, answer);
}

}  // namespace devserver
