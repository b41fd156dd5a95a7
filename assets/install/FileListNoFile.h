#pragma once

// The install record "fileListNo": the file-list number of the last list check, the server's
// install control number, the boot count that paces the file-existence checks, the accepted
// terms version and the per-category cache numbers that decide which cache folders to clear.
// Kept enciphered with the local-file password beside the install folder.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/singleton/Singleton.h"
#include "foundation/time/DateTime.h"

namespace GameLib {

class FileListNoFile : public Singleton<FileListNoFile> {
 public:
  static constexpr std::string_view fileName = "fileListNo";

  // A category's cache number: the one the cache was cleared for, and the server's latest.
  class UpdateNumber {
   public:
    void SetNumber(int32_t nextNumber) { _nextNumber = nextNumber; }
    bool IsUpdate() const { return _nextNumber != _prevNumber; }
    void Flush() { _prevNumber = _nextNumber; }
    // "prev<TAB>next".
    std::string GetSaveStr() const;
    // Empty text, or text that is not two tab-separated integers, gives -1 and -1.
    void ReadSaveStr(std::string_view saveStr);
    int32_t GetPrevNumber() const { return _prevNumber; }
    int32_t GetNextNumber() const { return _nextNumber; }

   private:
    int32_t _nextNumber = -1;
    int32_t _prevNumber = -1;
  };

  // The cache deletion: a fresh record that keeps only the accepted terms version, saved in
  // place of the old one (atomically, so a failed write leaves the old record). The held
  // record is dropped either way; false (logged) when the save failed.
  static bool ResetKeepTermsVersion();

  // Reads the stored record (defaults when it is missing or damaged).
  FileListNoFile();

  // Drops the record; the next GetInstance reads the file again.
  static void Release() { FreeInstance(); }
  static std::string GetFilePath();

  // False (defaults kept) when the file is missing or fails its cipher check.
  bool Load();
  // Writes every key atomically; false (logged) when the write fails.
  bool Save() const;

  void SetInstallCtrlNo(int32_t installCtrlNo);
  bool IsForceReinstall() const { return _isforceReinstall; }
  void SetForceFileUpdate();
  void SetFileListNo(int32_t fileListNo);
  int32_t GetFileListNo() const { return _fileListNo; }
  int32_t GetInstallCtrlNo() const { return _installCtrlNo; }
  void SetCheckDateInstallFile(DateTime checkDate) { _cacheCheckTime = checkDate; }
  DateTime GetCheckDateInstallFile() const { return _cacheCheckTime; }
  void CountBootNum();
  int32_t GetBootNum() const { return _bootNum; }
  void SetFileExistCheckFlag() { _isFileExistCheck = 1; }

  bool IsUpdateFileList() const { return _isUpdateFileList; }
  bool IsCheckInstallFileExist() const { return _isCheckInstallFileExist; }
  bool IsInstallNotEnd() const { return _isInstallNotEnd; }
  void SetInstallNotEnd(bool value) { _isInstallNotEnd = value; }
  int32_t GetTeamsOfServiceVer() const { return _teamsOfServiceVer; }
  void SetTeamsOfServiceVer(int32_t value) { _teamsOfServiceVer = value; }

  // By FileCache file type; none for a type without a category.
  UpdateNumber* GetHeaderFileType(int32_t fileType);
  void SetHeaderFileNumber(int32_t fileType, int32_t number);
  bool IsHeaderFileUpdate(int32_t fileType);
  void FlushHeaderFileNumber(int32_t fileType);

 private:
  struct Unread {};
  explicit FileListNoFile(Unread) {}

  DateTime _cacheCheckTime = DateTime::MinValue();
  int32_t _bootNum = 0;
  int32_t _installCtrlNo = 0;
  int32_t _fileListNo = -1;
  bool _isforceReinstall = false;
  bool _isCheckInstallFileExist = false;
  bool _isUpdateFileList = false;
  int32_t _isFileExistCheck = 0;
  int32_t _teamsOfServiceVer = 0;
  bool _isInstallNotEnd = false;
  UpdateNumber _itemUpdateNumber;
  UpdateNumber _bgUpdateNumber;
  UpdateNumber _leagueBgUpdateNumber;
  UpdateNumber _sspUpdateNumber;
  UpdateNumber _assetUpdateNumber;
  UpdateNumber _uniformUpdateNumber;
  UpdateNumber _uniformLightUpdateNumber;
  UpdateNumber _charaUpdateNumber;
  UpdateNumber _eventBannerUpdateNumber;
  UpdateNumber _eventBannerLUpdateNumber;
};

}  // namespace GameLib
