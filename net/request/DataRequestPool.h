// Bit set of the user-data kinds to fetch fresh with the next token-carrying request.
#pragma once

#include <cstdint>
#include <string>

namespace GameLib {

// The per-user data sets to be sent fresh with the next token-carrying request: bit n stands
// for GameLib::UserDataManager::DataType n ("udreq").
class DataRequestPool {
 public:
  DataRequestPool() = delete;

  // Sets bit (type AND 63).
  static void SetFlag(int32_t type);
  static bool IsExistRequest() { return _flag != 0; }
  // Lower-case hexadecimal without leading zeros (types 2 and 8 give "104").
  static std::string GetRequestFlag();
  static void Reset() { _flag = 0; }
  static uint64_t GetMask() { return _flag; }
  // ORs bits back in (a request that took them ended fatally).
  static void Restore(uint64_t mask) { _flag |= mask; }

 private:
  static inline uint64_t _flag = 0;
};

}  // namespace GameLib
