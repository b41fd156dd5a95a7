/*
 * Looks up one team-battle record in a server answer and fills it, separating a key that is simply
 * missing from one that is present but malformed.
 */
#include "match/sim/TeamBtlRecordRead.h"

#include <string>

#include "engine/io/Log.h"
#include "net/codec/ReadStatus.h"

namespace LeagueGame2 {

template <class Record>
std::optional<Record> ReadTeamBtlRecord(const Dict& response, std::string_view key,
                                        std::string_view who) {
  const Value* value = response.Find(key);
  if (!value || value->IsNull()) return std::nullopt;
  const Dict* dict = value->TryGetDict();
  Record record;
  ReadStatus status;
  if (dict) record.SetData_fromMetaObj(*dict, status);
  // A failed read discards the whole record, so callers never receive a partly filled one.
  if (!dict || !status) {
    engine::LogError(std::string(who) + ": \"" + std::string(key) +
                     "\" does not read, no team-battle bonus" +
                     (status ? std::string() : ": " + status.error()));
    return std::nullopt;
  }
  return record;
}

// The template's body is visible only here, so every record type callers use needs an
// instantiation here, matching the header's extern declaration, or linking fails.
template std::optional<TeamBtlDataI> ReadTeamBtlRecord<TeamBtlDataI>(const Dict&,
                                                                    std::string_view,
                                                                    std::string_view);
template std::optional<TeamBtlDataW> ReadTeamBtlRecord<TeamBtlDataW>(const Dict&,
                                                                    std::string_view,
                                                                    std::string_view);

}  // namespace LeagueGame2
