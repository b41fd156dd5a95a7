// The domain lookup's answer (plain JSON) as the start-up chain reads it. An answer that reads
// is applied: every domain it sets is "https://" or "http://" + a host name + "/", and the
// folders are plain paths, so no answer reaches into later URLs.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/startup/DomainAnswer.h"
#include "foundation/common/Common.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

void CheckDomain(const std::optional<std::string>& domain) {
  if (!domain) return;
  std::string_view host = *domain;
  for (const std::string_view scheme : {"https://", "http://"}) {
    if (host.starts_with(scheme)) {
      host.remove_prefix(scheme.size());
      break;
    }
  }
  fuzz::Check(host.size() != domain->size() && host.ends_with('/') &&
                  GameLib::DomainAnswer::IsHostName(host.substr(0, host.size() - 1)),
              "a domain is not a scheme, a host name and a slash: " + *domain);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<Dict> answer = fuzz::ReadAnswer(fuzz::AsText(data, size));
  if (!answer) return 0;
  ReadStatus status;
  const std::optional<GameLib::DomainAnswer> read = GameLib::DomainAnswer::Read(*answer, status);
  fuzz::Check(read.has_value() == status.ok(), "the answer's status and result disagree");
  if (!read) return 0;
  for (const auto& folder : {read->web_folder, read->asset_folder}) {
    fuzz::Check(!folder || GameLib::DomainAnswer::IsPlainPath(*folder),
                "a folder is no plain path");
  }
  read->Apply();
  CheckDomain(Common::web_domain());
  CheckDomain(Common::asset_domain());
  CheckDomain(Common::page_domain());
  Common::ResetDomain();
  return 0;
}
