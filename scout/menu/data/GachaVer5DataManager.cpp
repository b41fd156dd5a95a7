/*
 * Builds the list of scout sets on offer from the server's reply and the master files. Init() cuts
 * the reply into lines, loads the masters, files the sets in period into one group per kind and
 * finally joins the user's state to them. That last step also removes normal and kickoff sets that
 * are not open, so it must follow the filling of the groups. For a user on the first scout only
 * the Sora set is built. The getters then search or join the groups in a fixed order.
 */
#include "scout/menu/data/GachaVer5DataManager.h"

#include "core/game/GameMgr.h"
#include "data/campaign/CampaignData.h"
#include "display/sprite/DelaySprite.h"
#include "engine/io/Log.h"
#include "foundation/record/NumberText.h"

namespace {

// Returns at least one line, even for an empty text, which is why Init() may read lines[0]
// unchecked. '\r' is not stripped, because the reply uses it as a separator inside its lines.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    out.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return out;
    start = end + 1;
  }
}

// A number line of the reply; a line that is not one is logged and reads `def`.
int32_t IntLine(const std::vector<std::string_view>& lines, std::size_t i, int32_t def) {
  // A missing or empty line is normal and takes the default without a log.
  if (i >= lines.size() || lines[i].empty()) return def;
  if (const std::optional<int32_t> value = NumberText::ParseInt32(lines[i])) return *value;
  engine::LogError("scout list: line " + std::to_string(i) + " \"" + std::string(lines[i]) +
                   "\" is not a number");
  return def;
}

// Converts the group's typed pointers to the common base; the list shares the sets with the group.
template <class T>
void AppendAll(std::vector<std::shared_ptr<GachaVer5Data>>& out, const GachaVer5Group<T>& group) {
  out.insert(out.end(), group.Sets().begin(), group.Sets().end());
}

// A set stays without a state record only when its row is open to everyone, and with one only
// while the record says open.
bool Stays(const Gacha::ScoutDataM* row, const Gacha::NormalScoutResponseData* state) {
  // A state record outranks the row: an always-open row whose record has _is_open 0 is dropped.
  // With neither row nor record the set goes too.
  if (!state) return row && row->_is_always_open != 0;
  return state->_is_open != 0;
}

}  // namespace

// Two ids are involved: the set id finds the master row, and that row's discount id finds the
// user's record. Both discount managers must be filled before this runs. A set without a master
// row is left untouched.
template <class Set>
void GachaVer5DataManager::AttachDiscount(Set& set, int32_t set_id) {
  const std::shared_ptr<const GachaDiscountDataM> master =
      _gachaDiscountDataMManager.GetGachaDiscountDataMBySetId(set_id);
  if (!master) return;
  set.SetGachaDiscountDataM(master);
  set.SetGachaDiscountDataI(
      _gachaDiscountDataIManager.GetGachaDiscountDataIByDiscountId(master->DiscountId()));
}

void GachaVer5DataManager::Init(DateTime date_time, const Dict& response_data) {
  const Value* text = response_data.Find("response_str");
  // The lines and `state` are views into this string, so it has to live until the end of Init(). A
  // missing "response_str" gives an empty reply, which then fails the check of the first line.
  const std::string reply = text ? std::string(text->AsText()) : std::string();
  const std::vector<std::string_view> lines = Lines(reply);
  std::string_view state;
  if (lines[0] == kFirstLine) {
    const auto line = [&lines](std::size_t i) { return i < lines.size() ? lines[i] : ""; };
    state = line(1);
    _isFirst = IntLine(lines, 2, 0) > 0;
    _backScoutId = IntLine(lines, 3, -1);
    _gachaToken = std::string(line(4));
    _defaultBGId = IntLine(lines, 5, -1);
    // '\t' parts the records and '\r' the fields here, while in the state text '\t' parts the
    // blocks and '\r' the records.
    _gachaDiscountDataIManager.Init(line(6), '\t', '\r');
  } else {
    // `state` stays empty in this case, so no set gets a record and the normal and kickoff groups
    // keep only rows marked as always open.
    engine::LogError("scout list: reply of form \"" + std::string(lines[0]) +
                     "\"; only always-open scouts are listed");
  }
  _gachaDiscountDataMManager.Init();
  _scoutViewDataMManager.Init();
  // Leaves before the other groups are filled; the state text is not read for such a user.
  if (_isFirst) {
    InitSoraScout();
    return;
  }
  InitCampaignData();
  InitNormalScout(date_time);
  InitAokawa(date_time);
  InitLumenTown(date_time);
  // The GachaResponseData is a temporary. The records handed to sets live on through their shared
  // pointers, and the rest are freed with it.
  SetResponseData(Gacha::GachaResponseData(state, '\t', '\r', '$'));
}

void GachaVer5DataManager::InitSoraScout() {
  for (Gacha::ScoutDataM& row : Gacha::ScoutDataM::GetScoutDataMList()) {
    if (row._set_id != kSoraSetId) continue;
    _gachaVer5Data_Sora = std::make_shared<GachaVer5Data_Sora>();
    // Moves the row out of the list, which is fine because the search ends here.
    _gachaVer5Data_Sora->SetScoutDataM(std::make_shared<const Gacha::ScoutDataM>(std::move(row)));
    return;
  }
}

void GachaVer5DataManager::InitCampaignData() {
  // Also overwrites with null, so a campaign that is no longer active does not linger.
  _scoutCampaignDataM = LoadActiveCampaignRow();
}

std::shared_ptr<const ScoutCampaignDataM> GachaVer5DataManager::LoadActiveCampaignRow() {
  const std::shared_ptr<const CampaignDataM> campaign =
      GameLib::GameMgr::GetActiveCampaignDataM_freeScoutType();
  if (!campaign) return nullptr;
  for (ScoutCampaignDataM& row : ScoutCampaignDataM::LoadGetDataMList()) {
    if (row._campaignId != campaign->GetCampaignId()) continue;
    auto found = std::make_shared<const ScoutCampaignDataM>(std::move(row));
    // Requests the picture as soon as the row is found, ahead of its display.
    DelaySprite::RequestLoadImg(found->_imgPath);
    return found;
  }
  return nullptr;
}

void GachaVer5DataManager::InitNormalScout(DateTime date_time) {
  // The master list comes sorted.
  for (Gacha::ScoutDataM& master : Gacha::ScoutDataM::GetScoutDataMList()) {
    // The period is tested before the row is moved from below. Set 999 is left out because
    // InitSoraScout() handles it.
    if (master._set_id == kSoraSetId || !master.IsInPeriod(date_time)) continue;
    auto row = std::make_shared<const Gacha::ScoutDataM>(std::move(master));
    if (row->IsKickoff()) {
      // GetOrAdd rather than Add, so that rows with the same set id meet on one set. Kickoff sets
      // get no discount.
      _gachaVer5DataDic_Kickoff.GetOrAdd(row->_set_id)->SetScoutDataM(row);
      continue;
    }
    // Friend is tested before ticket, so a row that answers to both lands in the friend group.
    GachaVer5Group<GachaVer5Data_Normal>& group = row->IsFriend()   ? _gachaVer5DataDic_Friend
                                                  : row->IsTicket() ? _gachaVer5DataDic_Ticket
                                                                    : _gachaVer5DataDic_Normal;
    const std::shared_ptr<GachaVer5Data_Normal> set = group.GetOrAdd(row->_set_id);
    set->SetScoutDataM(row);
    AttachDiscount(*set, row->_set_id);
  }
}

void GachaVer5DataManager::InitAokawa(DateTime date_time) {
  for (Gacha::AokawaDataM& master : Gacha::AokawaDataM::GetScoutDataMList()) {
    if (!master.IsInPeriod(date_time)) continue;
    auto set = std::make_shared<GachaVer5Data_Aokawa>();
    // Copied first, since the next line moves the row away.
    const int32_t set_id = master._set_id;
    set->SetAokawaDataM(std::make_shared<const Gacha::AokawaDataM>(std::move(master)));
    set->SetToken(_gachaToken);
    _gachaVer5DataDic_Aokawa.Add(set_id, set);
  }
}

void GachaVer5DataManager::InitLumenTown(DateTime date_time) {
  for (Gacha::BoxDataM& master : Gacha::BoxDataM::GetScoutDataMList()) {
    if (master.IsLune() || !master.IsInPeriod(date_time)) continue;
    // Typed as the common base of both kinds, so that row, token and discount are attached in one
    // place below. The group already holds the same object and sees those changes.
    std::shared_ptr<GachaVer5Data_DiscountBox> set;
    if (master.IsLumenTown()) {
      auto town = std::make_shared<GachaVer5Data_LumenTown>();
      _gachaVer5DataDic_LumenTown.Add(master._set_id, town);
      set = town;
    } else if (master.IsGoldBox()) {
      auto gold = std::make_shared<GachaVer5Data_GoldBox>();
      _gachaVer5DataDic_GoldBox.Add(master._set_id, gold);
      set = gold;
    } else {
      // A box that is neither town nor gold is not listed.
      continue;
    }
    const int32_t set_id = master._set_id;
    set->SetBoxDataM(std::make_shared<const Gacha::BoxDataM>(std::move(master)));
    set->SetToken(_gachaToken);
    AttachDiscount(*set, set_id);
  }
}

void GachaVer5DataManager::SetResponseData(const Gacha::GachaResponseData& data) {
  // The predicate does two jobs: it decides whether the set stays and, if so, attaches the state.
  // Stays() has to look at the record before it is moved into the set.
  _gachaVer5DataDic_Normal.KeepIf([&data](GachaVer5Data_Normal& set) {
    auto state = data.GetNormalScoutDataBySetId(set.GetSetId());
    if (!Stays(set.GetScoutDataM_UseCommonData().get(), state.get())) return false;
    set.SetResponseData(std::move(state));
    return true;
  });
  // From here to the ticket and friend groups no set is removed: one without a record just gets
  // null, and its own getters supply the fallback values.
  for (const auto& set : _gachaVer5DataDic_Aokawa.Sets()) {
    set->SetResponseData(data.GetAokawaScoutDataBySetId(set->GetSetId()));
  }
  for (const auto& set : _gachaVer5DataDic_LumenTown.Sets()) {
    set->SetResponseData(data.GetBoxScoutDataBySetId(set->GetSetId()));
  }
  for (const auto& set : _gachaVer5DataDic_GoldBox.Sets()) {
    set->SetResponseData(data.GetBoxScoutDataBySetId(set->GetSetId()));
  }
  for (const auto* group : {&_gachaVer5DataDic_Ticket, &_gachaVer5DataDic_Friend}) {
    for (const auto& set : group->Sets()) {
      set->SetResponseData(data.GetNormalScoutDataBySetId(set->GetSetId()));
    }
  }
  // Same rule as for the normal group, but judged by the row that GetScoutDataM_Mluti() returns.
  _gachaVer5DataDic_Kickoff.KeepIf([&data](GachaVer5Data_Kickoff& set) {
    auto state = data.GetNormalScoutDataBySetId(set.GetSetId());
    if (!Stays(set.GetScoutDataM_Mluti().get(), state.get())) return false;
    set.SetResponseData(std::move(state));
    return true;
  });
}

// The order of the groups matters: GetGachaVer5DataFirst() takes the front, so a kickoff set comes
// before a normal one. The Sora set goes last.
std::vector<std::shared_ptr<GachaVer5Data>> GachaVer5DataManager::GetGachaVer5DataList() const {
  std::vector<std::shared_ptr<GachaVer5Data>> list;
  AppendAll(list, _gachaVer5DataDic_Kickoff);
  AppendAll(list, _gachaVer5DataDic_Normal);
  AppendAll(list, _gachaVer5DataDic_Aokawa);
  AppendAll(list, _gachaVer5DataDic_LumenTown);
  AppendAll(list, _gachaVer5DataDic_GoldBox);
  AppendAll(list, _gachaVer5DataDic_Ticket);
  AppendAll(list, _gachaVer5DataDic_Friend);
  if (_gachaVer5Data_Sora) list.push_back(_gachaVer5Data_Sora);
  return list;
}

std::shared_ptr<GachaVer5Data> GachaVer5DataManager::GetGachaVer5DataBySetId(int32_t set_id) const {
  if (auto set = _gachaVer5DataDic_Kickoff.Find(set_id)) return set;
  if (auto set = _gachaVer5DataDic_Normal.Find(set_id)) return set;
  if (auto set = _gachaVer5DataDic_Aokawa.Find(set_id)) return set;
  if (auto set = _gachaVer5DataDic_LumenTown.Find(set_id)) return set;
  if (auto set = _gachaVer5DataDic_GoldBox.Find(set_id)) return set;
  if (auto set = _gachaVer5DataDic_Ticket.Find(set_id)) return set;
  if (auto set = _gachaVer5DataDic_Friend.Find(set_id)) return set;
  // Any id found in no group ends here, so the result may be a set with another id, or null when
  // there is no Sora set.
  return _gachaVer5Data_Sora;
}

std::shared_ptr<GachaVer5Data> GachaVer5DataManager::GetGachaVer5DataFirst() const {
  const std::vector<std::shared_ptr<GachaVer5Data>> list = GetGachaVer5DataList();
  return list.empty() ? nullptr : list.front();
}

// Searches only the sets now held, so a set removed by SetResponseData() is no longer translated.
// If a normal set 12 has a multi row with _scout_id 34, then 34 gives 12.
int32_t GachaVer5DataManager::ScoutIdToSetId(int32_t scout_id) const {
  // Heroine-hosted and box sets are asked for by their set id, which is returned as it is. Being
  // tested first, they win over a row whose _scout_id is the same number.
  if (_gachaVer5DataDic_Aokawa.Find(scout_id) || _gachaVer5DataDic_LumenTown.Find(scout_id) ||
      _gachaVer5DataDic_GoldBox.Find(scout_id)) {
    return scout_id;
  }
  // The null test is needed because a set may lack its single or its multi row.
  const auto match = [scout_id](const GachaVer5Data_Normal::Row& row) {
    return row && row->_scout_id == scout_id;
  };
  for (const auto* group : {&_gachaVer5DataDic_Normal, &_gachaVer5DataDic_Friend}) {
    for (const auto& set : group->Sets()) {
      if (match(set->GetScoutDataM_Single())) return set->GetScoutDataM_Single()->_set_id;
      if (match(set->GetScoutDataM_Mluti())) return set->GetScoutDataM_Mluti()->_set_id;
    }
  }
  for (const auto& set : _gachaVer5DataDic_Kickoff.Sets()) {
    if (match(set->GetScoutDataM_Mluti())) return set->GetScoutDataM_Mluti()->_set_id;
  }
  for (const auto& set : _gachaVer5DataDic_Ticket.Sets()) {
    if (match(set->GetScoutDataM_Single())) return set->GetScoutDataM_Single()->_set_id;
    if (match(set->GetScoutDataM_Mluti())) return set->GetScoutDataM_Mluti()->_set_id;
  }
  // An unknown id is passed back unchanged, so the caller cannot tell it from a set id.
  return scout_id;
}
