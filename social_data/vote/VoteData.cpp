/*
 * Reads today's vote count from its text and tracks how long it may be relied on. Setting the text
 * stamps the block with the present hour, and validity is just a comparison with that stamp. The
 * user data cache holds the block and can have it built from an answer's value.
 */
#include "social_data/vote/VoteData.h"

#include <optional>
#include <string>

#include "data/HourStamp.h"
#include "data/user/UserDataManager.h"
#include "engine/io/Log.h"
#include "foundation/record/NumberText.h"
#include "foundation/record/Value.h"

namespace RankingVote {

bool VoteData::SetResponseStr(std::string_view text) {
  std::size_t tab = text.find('\t');
  if (tab == std::string_view::npos) return false;
  std::string_view field = text.substr(tab + 1);
  field = field.substr(0, field.find('\t'));
  const std::optional<int32_t> count = NumberText::ParseInt32(field);
  // Leaves before either member is written, so a bad text keeps the old count together with its
  // old stamp.
  if (!count) return false;
  _today_vote_num = *count;
  _setDataDate = GameLib::HourStamp::Now();
  return true;
}

bool VoteData::IsValid() const {
  return GameLib::HourStamp::IsCurrent(_setDataDate);
}

std::shared_ptr<GameLib::UserDataSet> VoteData::Build(const Value& value) {
  auto block = std::make_shared<VoteData>();
  if (!block->SetResponseStr(value.ToText())) {
    engine::LogError("VoteData: the vote block does not read: \"" + value.ToText() + "\"");
    return nullptr;
  }
  return block;
}

std::shared_ptr<VoteData> VoteData::Held(bool make) {
  using GameLib::UserDataManager;
  const auto cache = UserDataManager::GetInstance();
  auto block = cache->Get<VoteData>(UserDataManager::DataType::VOTE);
  if (!block && make) {
    // The new block has count 0 and the earliest date as its stamp, so it reads as expired until
    // SetResponseStr succeeds.
    block = std::make_shared<VoteData>();
    cache->SetData(UserDataManager::DataType::VOTE, block);
  }
  return block;
}

}  // namespace RankingVote
