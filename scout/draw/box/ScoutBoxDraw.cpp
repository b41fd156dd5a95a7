/*
 * Sends the draw request of the box scenes and takes its answer. Start fills the fields and
 * returns a running loader; the caller waits until it is done and then passes it to Answer, which
 * finds the response under the same request key.
 */
#include "scout/draw/box/ScoutBoxDraw.h"

#include <string>

#include "data/scout/ScoutPlayData.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "net/device/AnalyticsHelper.h"
#include "net/request/HttpLoader.h"

namespace Scout::ScoutBoxDraw {

namespace {
constexpr const char* kKey = "php1";
}

std::shared_ptr<HttpLoader> Start(const GameLib::ScoutPlayData& play, bool free_and_discount) {
  Dict fields;
  fields.Set("scout_id", Value(std::to_string(play._scout_id)));
  fields.Set("try_num", Value(std::to_string(play._tryNum)));
  fields.Set("item_id", Value(std::to_string(play._useItemId)));
  fields.Set("is_vt", Value("1"));
  // Without the flag both keys are left out of the request altogether, rather than sent as "0".
  if (free_and_discount) {
    fields.Set("is_free", Value(play.IsFree() ? "1" : "0"));
    fields.Set("is_discount", Value(play._isDiscount ? "1" : "0"));
  }
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest(kKey, Common::GetWebServerURL(EXE_SCOUT_URL), &fields, 0, true);
  loader->StartRequest();
  return loader;
}

const Dict* Answer(HttpLoader& loader, const GameLib::ScoutPlayData& play, std::string_view who) {
  const Dict* response = loader.GetResponceData(kKey);
  if (loader.IsError() || !response) {
    engine::LogWarning(std::string(who) + ": the draw did not arrive");
    return nullptr;
  }
  // Sent on each call that finds a good response, so a draw is passed here once.
  AnalyticsHelper::Send_user_box_gacha(std::to_string(play._set_id),
                                       std::to_string(play._useItemId), play._num);
  return response;
}

}  // namespace Scout::ScoutBoxDraw
