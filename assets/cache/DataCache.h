#pragma once

// In-memory cache of loaded pictures, texts and features' own objects, keyed by URL or name:
// at most MAX_NUM objects, the least recently used dropped first, emptied when the game clock
// enters a new hour (checked by the home scene).

#include <any>
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/time/DateTime.h"
#include "foundation/singleton/Singleton.h"

class DataCache : public Singleton<DataCache> {
 public:
  static constexpr int32_t MAX_NUM = 100;

  // A held key keeps its object and its place.
  void addData(const std::string& url, std::any data);
  // Makes the object the most recently used; none for an unknown key.
  std::optional<std::any> getData(const std::string& url);
  // For a held key only: replaces its object and makes it the most recently used.
  void setData(const std::string& url, std::any data);
  void removeCache(const std::string& url);
  void removeCache();
  int32_t Count() const { return _dataCount; }

  void SetCacheTimeStamp();
  // Empties the cache and stamps it anew when the game clock's hour (or day, month, year)
  // differs from the stamp; true then.
  bool clearExpiredCache();

 private:
  using Order = std::list<std::string>;  // keys, least recently used first
  struct Held {
    std::any data;
    Order::iterator place;
  };
  void Touch(Held& held, const std::string& url);

  std::unordered_map<std::string, Held> _dict;
  Order _recentList;
  int32_t _dataCount = 0;
  std::optional<DateTime> _cacheTime;
};
