/*
 * Runs one web request as a routine: it queues the fields, waits frame by frame for the loader,
 * then reads the record block of the answer into a shared record that goes both to the scene and
 * to the caller's answer.
 */
#include "league/select/windows/teambattle/TeamBtlRecordRequest.h"

#include "data/league/teambattle/TeamBtlRecords.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "league/select/Main_League2Select.h"
#include "net/codec/ReadStatus.h"
#include "net/request/HttpLoader.h"

namespace League2Select {

engine::Routine RequestTeamBtlRecord(Main_League2Select& root, const char* key, const char* path,
                                     Dict fields, std::string what,
                                     std::shared_ptr<TeamBtlRecordAnswer> out) {
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest(key, Common::GetWebServerURL(path), &fields);
  loader->StartRequest();
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  const Dict* response = loader->GetResponceData(key);
  if (!response) co_return;
  // Set before the block is looked for, so an answer without a record is told apart from a failed
  // request.
  out->answered = true;
  const Value* block = response->Find("team_btl_data_i");
  if (!block) co_return;
  auto record = std::make_shared<TeamBtlDataI>();
  ReadStatus status;
  record->SetData_fromMetaObj(block->AsDict(), status);
  if (status) {
    // Handed to the scene before the move below, which leaves `record` null.
    root.SetTeamBtlDataI(record);
    out->record = std::move(record);
  } else {
    engine::LogError(what + ": " + status.error());
  }
}

}  // namespace League2Select
