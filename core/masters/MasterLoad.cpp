// The master files in load order and what each becomes. Files whose record classes belong to
// features above (achievements) are kept as row tables in the master store under their file's
// name, for those features to build from.

#include "core/masters/MasterLoad.h"

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "core/game/GameMgr.h"
#include "core/masters/MasterReadAhead.h"
#include "core/masters/UserGrowTable.h"
#include "core/stores/ManageBuildReleaseData.h"
#include "data/campaign/CampaignData.h"
#include "data/chara/CharaMasterData.h"
#include "data/charamaster/CharaMasters.h"
#include "data/deck/FormationMasterData.h"
#include "data/deck/FormationReleaseData.h"
#include "data/event/EventCharaData.h"
#include "data/event/EventMasterDataHolder.h"
#include "data/item/ItemData.h"
#include "data/league/masters/LeagueMasterTables.h"
#include "data/master/MasterTables.h"
#include "data/skill/SkillTable.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/time/MemoryCounters.h"
#include "engine/time/Time.h"
#include "foundation/common/Common.h"
#include "foundation/record/CompactText.h"
#include "foundation/record/RecordBlock.h"
#include "net/codec/KstFile.h"

namespace GameLib {

namespace {

enum class Kind {
  Required,   // a file that does not read ends the load
  Optional,   // skipped when missing; once present, required
  Lenient,    // skipped when missing or unreadable
  OwnReader,  // the step reads the file itself
};

struct Step {
  std::string_view file;
  Kind kind;
  // The rows of a read file (null for OwnReader steps); the step may take them.
  std::function<ReadStatus(Dict* rows, DateTime load_time)> apply;
  // The step only builds tables of its own from its rows (a new table, reading no other):
  // it may run ahead on the thread that read the file (MasterReadAhead).
  bool ahead = false;
};

ReadStatus PublishRows(std::string_view file, Dict&& rows) {
  // "db/league2_data_m.dat" is published as "league2_data_m". The table is moved, not copied:
  // it keeps the reader's compact rows.
  std::string name(file.substr(3));
  name.erase(name.size() - 4);
  MasterTables::Instance().Publish(std::move(name), std::make_shared<const Dict>(std::move(rows)));
  return {};
}

template <class F>
Step RowStep(std::string_view file, Kind kind, F apply, bool ahead = false) {
  return {file, kind, [apply](const Dict* rows, DateTime) { return apply(*rows); }, ahead};
}

// A step that replaces tables of its own only.
template <class F>
Step OwnTableStep(std::string_view file, Kind kind, F apply) {
  return RowStep(file, kind, apply, true);
}

Step RawStep(std::string_view file, Kind kind = Kind::Required) {
  return {file, kind, [file](Dict* rows, DateTime) { return PublishRows(file, std::move(*rows)); },
          true};
}

const std::vector<Step>& Steps() {
  static const std::vector<Step> steps = {
      RowStep("db/chara_data_m.dat", Kind::Required,
              [](const Dict& rows) {
                ReadStatus status = CharaMasterData::SetCharaMasterData(rows);
                return status ? CharaMasters::SetCharaDataM(rows) : status;
              }),
      OwnTableStep("db/item_data_m.dat", Kind::Required, &ItemManager::SetItemData),
      RowStep("db/chara_fragment_rarity_data_m.dat", Kind::Optional,
              &CharaMasters::SetFragmentRarityData),
      {"db/chara_grow_rarity_data_m.dat", Kind::OwnReader,
       [](const Dict*, DateTime) {
         ReadStatus status;
         if (!CharaMasters::LoadCharaGrowRarityDataM()) status.Fail("rarity growth rows");
         return status;
       }},
      RowStep("db/chara_grow_data_m.dat", Kind::Required, &CharaMasters::SetCharaGrowData),
      RowStep("db/chara_appearance_data_m.dat", Kind::Required, &CharaMasters::SetAppearanceData),
      RowStep("db/skill_sub_passive_node_data_m.dat", Kind::Required,
              &SkillTable::SetSubPassiveNodeData),
      RowStep("db/skill_active_data_m.dat", Kind::Required, &SkillTable::SetSkillData),
      RowStep("db/skill_passive_data_m.dat", Kind::Required, &SkillTable::SetSkillData),
      RowStep("db/skill_sub_passive_data_m.dat", Kind::Required, &SkillTable::SetSkillData),
      RowStep("db/skill_param_up_data_m.dat", Kind::Required, &SkillTable::SetSkillData),
      RowStep("db/type_revision_data_m.dat", Kind::Required, &CharaMasters::SetGrowTypeData),
      OwnTableStep("db/user_grow_data_m.dat", Kind::Required, &UserGrowTable::SetUserGrowData),
      {"db/loading_tips2_m.dat", Kind::OwnReader,
       [](const Dict*, DateTime) {
         GameMgr::ReadTipsData();
         return ReadStatus();
       }},
      OwnTableStep("db/manage_build_release_data_m.dat", Kind::Required,
                   &ManageBuildReleaseData::SetManageBuildReleaseData),
      RowStep("db/formation_data_m.dat", Kind::Required, &FormationMasterData::SetData),
      RowStep("db/formation_release_data_m.dat", Kind::Required,
              [](const Dict& rows) { return GameMgr::SetFormationReleaseData(&rows); }),
      OwnTableStep("db/league2_data_m.dat", Kind::Required, &LeagueMasterTables::SetLeagueDataM),
      OwnTableStep("db/league2_division_data_m.dat", Kind::Required,
                   &LeagueMasterTables::SetLeagueDivisionDataM),
      OwnTableStep("db/league2_reward_data_m.dat", Kind::Required,
                   &LeagueMasterTables::SetLeagueRewardDataM),
      OwnTableStep("db/exhibition_data_m.dat", Kind::Required,
                   &LeagueMasterTables::SetExhibitionDataM),
      OwnTableStep("db/exhibition_reward_data_m.dat", Kind::Required,
                   &LeagueMasterTables::SetExhibitionRewardDataM),
      {"db/team_btl_data_m.dat", Kind::Required,
       [](const Dict* rows, DateTime load_time) {
         return LeagueMasterTables::SetTeamBtlDataM(*rows, load_time);
       }},
      OwnTableStep("db/team_btl_chara_sp_data_m.dat", Kind::Required,
                   &LeagueMasterTables::SetTeamBtlCharaSpDataM),
      {"db/event_data_m.dat", Kind::Required,
       [](const Dict* rows, DateTime load_time) {
         return EventMasterDataHolder::GetInstance()->SetData(*rows, load_time);
       }},
      RowStep("db/chara_special_data_m.dat", Kind::Required,
              [](const Dict& rows) {
                return EventCharaDataMgr::GetInstance()->SetEventCharaData(rows);
              }),
      OwnTableStep("db/event2_league_chara_sp_data_m.dat", Kind::Required,
                   &LeagueMasterTables::SetEvent2LeagueCharaSpDataM),
      OwnTableStep("db/campaign_data_m.dat", Kind::Optional, &CampaignDataM::SetTable),
      OwnTableStep("db/uniform_data_m.dat", Kind::Optional, &LeagueMasterTables::SetUniformDataM),
      RawStep("db/achievement_data_m.dat", Kind::Lenient),
  };
  return steps;
}

// Gives up the time slice once more than 30 ms have passed since the last pause.
void ShareProcessor(std::chrono::system_clock::time_point& last_pause) {
  if (GameMgr::checkSleepTime(last_pause)) {
    last_pause = engine::Time::UtcNow();
    engine::SleepMs(0);
  }
}

void Fail(MasterLoadState& state, std::string_view file, const std::string& why) {
  std::string hash;
  int step = file.empty() ? 0 : 2;
  if (!file.empty()) {
    const std::string path = Common::GetLocalInstallFilePath(file);
    if (engine::Files::Exists(path)) {
      hash = GameMgr::create_hash_from_file(path);
      step = 3;
      if (std::string error; !engine::Files::DeleteFile(path, &error)) {
        engine::LogError("LoadMasterData2: cannot remove " + path + ": " + error);
      }
    }
  }
  state.file = std::string(file);
  state.report = "LoadMasterData2 Error:" + std::string(file) + " step:" + std::to_string(step) +
                 " hash:" + hash + " (" + why + ")";
  state.failed = true;
}

}  // namespace

void LoadMasterData2(MasterLoadState& state, DateTime load_time) {
  // The files' texts and parse buffers are large and short-lived: mapped apart, they leave
  // no resident holes among the records kept.
  engine::MapLargeBlocksApart();
  // As on the read-ahead helpers: the records' longer texts built on this thread lie together.
  RecordBlock texts;
  const CompactText::CarvedFrom carve(texts);
  auto last_pause = engine::Time::UtcNow();
  const std::vector<Step>& steps = Steps();
  std::vector<MasterReadAhead::Request> requests;
  for (const Step& step : steps) {
    if (step.kind == Kind::OwnReader) {
      requests.push_back({});
    } else {
      MasterReadAhead::Request request;
      request.path = Common::GetLocalInstallFilePath(step.file);
      request.required = step.kind == Kind::Required;
      if (step.ahead) {
        request.build = [&step, load_time](Dict& rows) { return step.apply(&rows, load_time); };
      }
      requests.push_back(std::move(request));
    }
  }
  // Ended before the heap is trimmed below: its threads' parsers go with them.
  std::optional<MasterReadAhead> reading(std::in_place, std::move(requests),
                                         Common::RESPONSE_ENCRYPT_STR());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    std::optional<Dict> rows;
    if (step.kind != Kind::OwnReader) {
      MasterReadAhead::File file = reading->Take(i);
      if (step.kind != Kind::Required && file.missing) continue;
      if (file.built) {
        MasterTables::Instance().Commit(std::move(file.writes));
        if (!*file.built) {
          Fail(state, step.file, file.built->error());
          return;
        }
        ShareProcessor(last_pause);
        continue;
      }
      rows = std::move(file.rows);
      if (!rows) {
        if (step.kind == Kind::Lenient) continue;
        Fail(state, step.file, "error " + std::to_string(file.error) + ": " + file.reason);
        return;
      }
    }
    if (ReadStatus applied = step.apply(rows ? &*rows : nullptr, load_time); !applied) {
      Fail(state, step.file, applied.error());
      return;
    }
    ShareProcessor(last_pause);
  }
  reading.reset();
  int32_t failed_skill = 0;
  if (ReadStatus setup = SkillTable::SetupSubPassives(&failed_skill); !setup) {
    state.report = "LoadMasterData2 Skill Error:" + std::to_string(failed_skill);
    state.failed = true;
    return;
  }
  for (const auto& read : state.feature_readers) read();
  // The files' rows are gone: their memory goes back rather than staying resident.
  RecordBlock::ReleaseCached();
  engine::ReturnFreeHeapPages();
  state.loaded = true;
}

namespace {

std::vector<FeatureMasterReader>& InstalledFeatureReaders() {
  static std::vector<FeatureMasterReader> readers;
  return readers;
}

std::map<std::string, FeatureMasterReader>& NamedFeatureReaders() {
  static std::map<std::string, FeatureMasterReader> readers;
  return readers;
}

}  // namespace

void SetFeatureMasterReaders(std::vector<FeatureMasterReader> readers) {
  InstalledFeatureReaders() = std::move(readers);
}

void SetFeatureMasterReader(const std::string& name, FeatureMasterReader reader) {
  NamedFeatureReaders()[name] = std::move(reader);
}

std::vector<std::function<void()>> PrepareFeatureMasterReaders() {
  std::vector<std::function<void()>> tasks;
  const auto prepare = [&tasks](const FeatureMasterReader& reader) {
    if (std::function<void()> task = reader ? reader() : nullptr) tasks.push_back(std::move(task));
  };
  for (const FeatureMasterReader& reader : InstalledFeatureReaders()) prepare(reader);
  for (const auto& [name, reader] : NamedFeatureReaders()) prepare(reader);
  return tasks;
}

}  // namespace GameLib
