// Which notices the user has opened, kept on the device in the enciphered file
// "ReadInfoIdList".
#pragma once

// Read when the notice list opens, written when it closes. The plain text is the JSON object
// {"readIdAryStr": records}, each record "id\ntab\npriority", joined by the tab character. The
// file keeps at most 30 notices per tab, those of highest priority, so the least important
// read notices of a tab show as new again if the server still lists them. A missing, damaged
// or foreign file reads as no notice opened; a record text that stops reading keeps the
// records before it.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class InfoListDataM;

class InformationLocalData {
 public:
  static constexpr const char* fileName = "ReadInfoIdList";
  static constexpr size_t kKeptPerTab = 30;

  class SaveInfoData {
   public:
    bool SetupFromDataStr(std::string_view text, char separator);
    void SetupFromInfoListDataM(const InfoListDataM& notice);
    std::string GetDataStr(std::string_view separator) const;
    int32_t InfoId() const { return _infoId; }
    int32_t TabId() const { return _tabId; }
    int32_t Priority() const { return _priority; }

   private:
    int32_t _infoId = 0;
    int32_t _tabId = 0;
    int32_t _priority = 0;
  };

  // False when the file is absent or fails the cipher check.
  bool Load();
  // False (logged, with a note to the crash report) when the file could not be written; the
  // previous file then stays.
  bool Save() const;
  bool IsSaved(const InfoListDataM& notice) const;
  void AddSaveInfoDataFromInfoListDataM(const InfoListDataM& notice);
  void AddSaveInfoData(const SaveInfoData& data);
  static std::string GetFilePath();
  // The records kept by Save, as they go into the file.
  std::string RecordText() const;

 private:
  std::map<int32_t, SaveInfoData> _saveInfoDataDic;
  std::map<int32_t, std::vector<int32_t>> _infoIdListTabIdDic;
};
