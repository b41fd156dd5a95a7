#pragma once

// In-memory cache of loaded pictures, texts and features' own objects, keyed by URL or name:
// at most MAX_NUM objects and MAX_BYTES of pictures' decoded pixels, texts and bytes, the least
// recently used dropped first, emptied when the game clock enters a new hour (checked by the
// home scene).

#include <any>
#include <cstddef>
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/singleton/Singleton.h"
#include "foundation/time/DateTime.h"

class DataCache : public Singleton<DataCache> {
 public:
  static constexpr int32_t MAX_NUM = 100;
  static constexpr std::size_t MAX_BYTES = std::size_t{128} << 20;

  // The bytes an object holds: a texture's decoded pixels (4 a pixel), a text's or byte
  // list's length; 0 for anything else.
  static std::size_t SizeOf(const std::any& data);

  // A held key keeps its object and its place. An object larger than MAX_BYTES alone is not
  // kept (logged).
  void addData(const std::string& url, std::any data);
  // Makes the object the most recently used; none for an unknown key.
  std::optional<std::any> getData(const std::string& url);
  // For a held key only: replaces its object and makes it the most recently used.
  void setData(const std::string& url, std::any data);
  void removeCache(const std::string& url);
  void removeCache();
  int32_t Count() const { return _dataCount; }
  std::size_t Bytes() const { return _bytes; }

  void SetCacheTimeStamp();
  // Empties the cache and stamps it anew when the game clock's hour (or day, month, year)
  // differs from the stamp; true then.
  bool clearExpiredCache();

 private:
  using Order = std::list<std::string>;  // keys, least recently used first
  struct Held {
    std::any data;
    Order::iterator place;
    std::size_t bytes = 0;
  };
  void Touch(Held& held, const std::string& url);
  // Drops the least recently used objects, never `keep`, until `incoming` more bytes and one
  // more object fit (`adding`), or until the held ones fit (not adding).
  void MakeRoom(std::size_t incoming, bool adding, const std::string* keep);
  void DropOldest(const std::string* keep);

  std::unordered_map<std::string, Held> _dict;
  Order _recentList;
  int32_t _dataCount = 0;
  std::size_t _bytes = 0;
  std::optional<DateTime> _cacheTime;
};
