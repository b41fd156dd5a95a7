// The stand-in server's fate demo test answer.

#include "tools/devserver/FateData.h"

#include <httplib.h>

#include <algorithm>

#include "net/codec/KstFile.h"
#include "tools/devserver/routes/DeckRoutes.h"

namespace devserver {
namespace {

constexpr const char* kAnsweredKeys[] = {"chara_id", "name",    "shoot",  "dribble",
                                         "pass",     "technic", "stamina"};

bool IsDigitsOnly(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

Dict FateData::Answer(const Dict& fields) const {
  const Value* ids = fields.Find("chara_id_ary");
  std::string_view rest = ids && ids->TryGetText() ? std::string_view(*ids->TryGetText()) : "";
  Dict charas;
  while (!rest.empty()) {
    const size_t comma = rest.find(',');
    const std::string_view id = rest.substr(0, comma);
    const Value* row = IsDigitsOnly(id) ? _chara_master.Find(id) : nullptr;
    if (row && row->IsDict()) {
      Dict chara{{"rarity", RARITY}};
      for (const char* key : kAnsweredKeys) {
        if (const Value* v = row->TryGetDict()->Find(key)) chara.Set(key, *v);
      }
      charas.Set(std::string(id), std::move(chara));
    }
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return Dict{
      {"res_code", 0}, {"game_comment_data", Dict{}}, {"chara_data_ary", std::move(charas)}};
}

std::unique_ptr<FateData> LoadFateData(const std::string& data_dir,
                                       const std::string& response_password, std::string* error) {
  const std::string path = data_dir + "/" + FateData::CHARA_MASTER;
  int failure = 0;
  std::string why;
  auto master = KstFile::LoadLocalDBFile_toDicionary(path, response_password, failure, &why);
  if (!master) {
    if (error) *error = path + ": the chara master does not read (" + why + ")";
    return nullptr;
  }
  return std::make_unique<FateData>(std::move(*master));
}

bool InstallFateDataRoute(httplib::Server& server, const std::string& data_dir,
                          const std::string& request_password, const std::string& response_password,
                          std::string* error) {
  std::shared_ptr<const FateData> fate = LoadFateData(data_dir, response_password, error);
  if (!fate) return false;
  server.Post(FateData::PATH, [fate, request_password, response_password](
                                  const httplib::Request& req, httplib::Response& res) {
    std::string why;
    const auto fields = OpenEnvelope(req, request_password, &why);
    if (!fields) {
      res.status = 400;
      res.set_content(std::string(FateData::PATH) + ": " + why + "\n", "text/plain");
      return;
    }
    SealTextAnswer(fate->Answer(*fields), response_password, res);
  });
  return true;
}

}  // namespace devserver
