// The posting service's replies and what the client keeps of it: a token reply in form text
// (mode 0; pairs written back as form text read back the same), an error reply's JSON body
// (mode 1), the stored account link (mode 2, JSON; what is written back reads back the same)
// and the service settings file "posting_service.json" (mode 3).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/OAuth1.h"
#include "foundation/common/Common.h"
#include "social_data/posting/AccessTokenResponse.h"
#include "social_data/posting/PostingConfig.h"
#include "social_data/posting/PostingMgr.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

void FormReply(std::string_view text) {
  const engine::HttpFields fields = engine::OAuth1::ParseFormText(text);
  engine::HttpForm form;
  for (const auto& [name, value] : fields) form.AddField(name, value);
  fuzz::Check(engine::OAuth1::ParseFormText(form.Encode()) == fields,
              "form pairs written back read back otherwise");
}

void ErrorReply(std::string_view text) {
  engine::HttpResponse response;
  response.status = 403;
  response.error = "403 Forbidden";
  response.body.assign(text.begin(), text.end());
  (void)PostingMgr::IsErrorStatus_CodeDuplicate(&response);
}

void StoredLink(std::string_view text) {
  const std::optional<Dict> stored = fuzz::ReadAnswer(text);
  if (!stored) return;
  const auto mgr = PostingMgr::GetInstance();
  mgr->SetMetaData(*stored);
  const Dict written = mgr->CreateDictionary();
  mgr->SetMetaData(written);
  fuzz::Check(fuzz::SameRecord(Value(mgr->CreateDictionary()), Value(written)),
              "a stored link written back reads back otherwise");
  (void)mgr->IsReadyPost();
  mgr->ClearData();
}

void SettingsFile(std::string_view text) {
  fuzz::EmptyScratchDataDir();
  fuzz::WriteScratchFile(Common::GetLocalFilePath(Posting::ServiceConfig::FILE_NAME),
                         std::string(text));
  const Posting::ServiceConfig config = Posting::ServiceConfig::Load();
  fuzz::Check(config.service_url.empty() || config.service_url.ends_with('/'),
              "a service address without its closing \"/\"");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input input = fuzz::Split(data, size);
  switch (input.mode % 4) {
    case 0:
      FormReply(input.text);
      break;
    case 1:
      ErrorReply(input.text);
      break;
    case 2:
      StoredLink(input.text);
      break;
    default:
      SettingsFile(input.text);
      break;
  }
  return 0;
}
