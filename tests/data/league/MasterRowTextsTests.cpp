// The league, exhibition and item master rows of the sample world (its event special heroines
// have no rows) keep every text as the row's value gives it (the plain text read of each key),
// so their one-word texts read the same as the std::string fields they replace; plus rows
// whose values are not texts, and long texts.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/item/ItemData.h"
#include "data/league/division/League2DataM.h"
#include "data/league/division/League2DivisionDataM.h"
#include "data/league/division/League2RewardDataM.h"
#include "data/league/exhibition/Exhibition2DataM.h"
#include "data/league/exhibition/UniformDataM.h"
#include "data/league/teambattle/TeamBtlCharaSpDataM.h"
#include "data/league/teambattle/TeamBtlDataM.h"
#include "foundation/common/Common.h"
#include "net/codec/CastMethod.h"
#include "tests/support/JsonRecords.h"
#include "tests/support/SampleWorldFile.h"

namespace {

// A key of a row and the text the row keeps for it.
template <class Row>
struct TextKey {
  const char* key;
  // The returned view points into the row it was given, so it may be used only while that row is
  // alive. A function, not a member pointer, is stored so that rows whose text cannot be named
  // through Key can supply a lambda.
  std::function<std::string_view(const Row&)> field;
};

// Row is deduced from the member pointer, so the call sites name only the key and the field.
template <class Row>
TextKey<Row> Key(const char* key, CompactText Row::*field) {
  // The lambda has to take the row by reference: a view of a by-value parameter would dangle as
  // soon as the lambda returned.
  return {key, [field](const Row& row) { return (row.*field).view(); }};
}

Dict SampleMaster(const std::string& name) {
  return testsupport::AnswerRecord(testsupport::SampleFile("masters/" + name + ".json"));
}

// Reads every row of the file with `read` and compares each text with the row's value text.
template <class Row, class Read>
void ExpectTextsAsRead(const std::string& file, const Dict& rows, Read read,
                       const std::vector<TextKey<Row>>& keys) {
  // Without this check an empty file would pass, as the loop would compare nothing.
  ASSERT_GT(rows.size(), 0u) << file;
  for (const Dict::Entry entry : rows) {
    const std::string& id = entry.first;
    const Dict* row = entry.second.TryGetDict();
    // A fatal failure returns from this helper only. The rest of this table is skipped, but the
    // calling test goes on to its next table.
    ASSERT_TRUE(row) << file << " " << id;
    ReadStatus status;
    // The row is kept in a local for the whole inner loop because the views from key.field point
    // into it. The status is checked before any text is compared, so a failed read is reported as
    // such and not as a run of mismatches.
    const Row data = read(*row, status);
    ASSERT_TRUE(status.ok()) << file << " " << id << ": " << status.error();
    for (const TextKey<Row>& key : keys) {
      ReadStatus text_status;
      // The expected text comes straight from the row's value through CastMethod, not through the
      // record's own reader, so the two sides are worked out separately. A key the row lacks
      // yields the fallback text here, and the field must then hold the same.
      EXPECT_EQ(key.field(data), CastMethod::GetString(*row, key.key, "", text_status))
          << file << " row " << id << " key " << key.key;
    }
  }
}

template <class Row>
Row ReadMember(const Dict& row, ReadStatus& status) {
  // The record is returned even when the read failed; the status tells the caller whether its
  // fields may be used.
  Row data;
  data.SetData_fromMetaObj(row, status);
  return data;
}

template <class Row>
void ExpectSampleTexts(const std::string& file, const std::vector<TextKey<Row>>& keys) {
  // The file name serves twice, to find the sample table and to label its failures.
  ExpectTextsAsRead<Row>(file, SampleMaster(file), ReadMember<Row>, keys);
}

TEST(MasterRowTexts, SampleWorldRowsKeepTheirTexts) {
  // The row type is written out in each call because it cannot be deduced from a braced list. Each
  // key is paired by hand with its field, so a reader that stored one key's text in another's
  // field shows up wherever the two texts differ.
  ExpectSampleTexts<League2DataM>(
      "league2_data_m",
      {Key("name", &League2DataM::_name), Key("image", &League2DataM::_image),
       Key("banner_teaser", &League2DataM::_banner_teaser),
       Key("banner_result", &League2DataM::_banner_result),
       Key("adv_id_prologue", &League2DataM::_adv_id_prologue),
       Key("interval_week", &League2DataM::_interval_week),
       Key("interval_data", &League2DataM::_interval_data),
       Key("scout_url", &League2DataM::_scout_url)});
  ExpectSampleTexts<League2DivisionDataM>(
      "league2_division_data_m",
      {Key("name", &League2DivisionDataM::_name),
       Key("adv_id_promote", &League2DivisionDataM::_adv_id_promote),
       Key("adv_id_demote", &League2DivisionDataM::_adv_id_demote),
       Key("adv_id_normal", &League2DivisionDataM::_adv_id_normal),
       Key("popup_promote_title", &League2DivisionDataM::_popup_promote_title),
       Key("popup_promote_detail", &League2DivisionDataM::_popup_promote_detail)});
  // These are the raw texts that the row keeps beside the node lists parsed from them, so parsing
  // must not alter or use up the text.
  ExpectSampleTexts<League2RewardDataM>(
      "league2_reward_data_m",
      {Key("reward_join", &League2RewardDataM::_reward_join),
       Key("reward_win", &League2RewardDataM::_reward_win),
       Key("reward_championship_first", &League2RewardDataM::_reward_championship_first),
       Key("reward_championship_since", &League2RewardDataM::_reward_championship_since),
       Key("reward_manual", &League2RewardDataM::_reward_manual),
       Key("reward_semi_auto", &League2RewardDataM::_reward_semi_auto)});
  // The times are compared as texts too, so a reader that rewrote start_time or end_time into
  // another format would fail here.
  ExpectSampleTexts<Exhibition2DataM>(
      "exhibition_data_m",
      {Key("name", &Exhibition2DataM::_name), Key("comment", &Exhibition2DataM::_comment),
       Key("image", &Exhibition2DataM::_image),
       Key("banner_open", &Exhibition2DataM::_banner_open),
       Key("start_time", &Exhibition2DataM::_start_time),
       Key("end_time", &Exhibition2DataM::_end_time),
       Key("scene_link_url", &Exhibition2DataM::_scene_link_url)});
  ExpectSampleTexts<Exhibition2RewardDataM>(
      "exhibition_reward_data_m",
      {Key("reward_join", &Exhibition2RewardDataM::_reward_join),
       Key("reward_win", &Exhibition2RewardDataM::_reward_win),
       Key("reward_manual", &Exhibition2RewardDataM::_reward_manual)});
  ExpectSampleTexts<TeamBtlDataM>(
      "team_btl_data_m",
      {Key("name", &TeamBtlDataM::_name), Key("comment", &TeamBtlDataM::_comment),
       Key("team1_name", &TeamBtlDataM::_team1_name),
       Key("team2_name", &TeamBtlDataM::_team2_name),
       Key("start_time", &TeamBtlDataM::_start_time), Key("image", &TeamBtlDataM::_image),
       Key("use_act_list_str", &TeamBtlDataM::_use_act_list_str)});
  // Key only fits a CompactText member pointer whose class is exactly the row type. These lambdas
  // just call view() on the field, which asks for less.
  ExpectSampleTexts<TeamBtlCharaSpDataM>(
      "team_btl_chara_sp_data_m",
      {{"pose_costume_id",
        [](const TeamBtlCharaSpDataM& row) { return row._pose_costume_id.view(); }},
       {"effect_val1", [](const TeamBtlCharaSpDataM& row) { return row._effect_val1.view(); }}});
  ExpectSampleTexts<UniformDataM>(
      "uniform_data_m", {Key("name", &UniformDataM::_name),
                         Key("info_text", &UniformDataM::_info_text),
                         Key("param_str", &UniformDataM::_param_str),
                         Key("lock_msg", &UniformDataM::_lock_msg)});
  using ItemManager::ItemData;
  // ItemData takes the row and the status in its constructor and has no separate read step here,
  // so ReadMember does not fit and a small reader is passed instead.
  ExpectTextsAsRead<ItemData>(
      "item_data_m", SampleMaster("item_data_m"),
      [](const Dict& row, ReadStatus& status) { return ItemData(row, status); },
      {Key("item_name", &ItemData::_item_name), Key("item_text", &ItemData::_item_text)});
}

// Numbers, booleans and long texts keep the text form the plain read gives.
TEST(MasterRowTexts, ValuesThatAreNotShortTextsReadAsTheirText) {
  // The row mixes a whole number, a boolean, a fraction, a text of 300 characters, an ordinary
  // text and a null, so the compact field is tried with both converted and long values.
  const Dict row{{"name", 12},
                 {"comment", true},
                 {"image", 1.5},
                 {"banner_open", std::string(300, 'b')},
                 {"start_time", "2030-01-01 00:00:00"},
                 {"scene_link_url", Value()}};
  // "made" is only a label for messages, and the single row is wrapped under key "1" to look like
  // a table. banner_teaser is checked although the row has no such key, which covers an absent
  // value next to the null scene_link_url. The expected form of true or 1.5 is whatever GetString
  // gives, so this test does not fix a spelling itself.
  ExpectTextsAsRead<Exhibition2DataM>(
      "made", Dict{{"1", row}}, ReadMember<Exhibition2DataM>,
      {Key("name", &Exhibition2DataM::_name), Key("comment", &Exhibition2DataM::_comment),
       Key("image", &Exhibition2DataM::_image),
       Key("banner_open", &Exhibition2DataM::_banner_open),
       Key("start_time", &Exhibition2DataM::_start_time),
       Key("scene_link_url", &Exhibition2DataM::_scene_link_url),
       Key("banner_teaser", &Exhibition2DataM::_banner_teaser)});
}

}  // namespace
