/*
 * Holds objects in a map beside a list of their keys in order of use, each map entry keeping an
 * iterator to its list node so that reordering needs no search. Adding makes room first and then
 * appends, while reading or replacing moves the key to the end. The object count and byte total
 * are kept by hand, so each path that adds or removes an entry must update map, list and both
 * totals together. There is no locking here.
 */
#include "assets/cache/DataCache.h"

#include <memory>
#include <vector>

#include "engine/draw/pictures/Texture.h"
#include "engine/io/Log.h"
#include "foundation/time/TimeManager.h"

// The cast matches the exact stored type, so a string literal put in the any counts as 0, not as
// text. A 512 by 256 texture counts 524288 bytes.
std::size_t DataCache::SizeOf(const std::any& data) {
  if (const auto* texture = std::any_cast<std::shared_ptr<engine::Texture>>(&data)) {
    if (!*texture) return 0;
    return static_cast<std::size_t>((*texture)->width()) *
           static_cast<std::size_t>((*texture)->height()) * 4;
  }
  if (const auto* text = std::any_cast<std::string>(&data)) return text->size();
  if (const auto* bytes = std::any_cast<std::vector<std::uint8_t>>(&data)) return bytes->size();
  return 0;
}

void DataCache::Touch(Held& held, const std::string& url) {
  // Erasing destroys the key's list node, so url must not refer to the string inside it. Iterators
  // of other entries stay valid.
  _recentList.erase(held.place);
  held.place = _recentList.insert(_recentList.end(), url);
}

void DataCache::DropOldest(const std::string* keep) {
  auto oldest = _recentList.begin();
  if (keep && oldest != _recentList.end() && *oldest == *keep) ++oldest;
  if (oldest == _recentList.end()) return;
  auto it = _dict.find(*oldest);
  _bytes -= it->second.bytes;
  _dict.erase(it);
  _recentList.erase(oldest);
  --_dataCount;
}

void DataCache::MakeRoom(std::size_t incoming, bool adding, const std::string* keep) {
  // With a kept key the loop ends once it alone remains, even if it exceeds the byte limit.
  const int32_t others = keep ? 1 : 0;
  while (_dataCount > others) {
    const bool count_fits = !adding || _dataCount < MAX_NUM;
    if (count_fits && _bytes + incoming <= MAX_BYTES) return;
    DropOldest(keep);
  }
}

void DataCache::addData(const std::string& url, std::any data) {
  // A repeated add does not count as a use.
  if (_dict.count(url)) return;
  const std::size_t bytes = SizeOf(data);
  if (bytes > MAX_BYTES) {
    engine::LogWarning("DataCache: " + url + " holds " + std::to_string(bytes) +
                       " bytes, more than the whole cache; not kept");
    return;
  }
  // Room is made before the insertion, so the newcomer cannot be dropped itself. At 100 objects
  // one goes, leaving 99.
  MakeRoom(bytes, true, nullptr);
  auto place = _recentList.insert(_recentList.end(), url);
  _dict.emplace(url, Held{std::move(data), place, bytes});
  _bytes += bytes;
  ++_dataCount;
}

std::optional<std::any> DataCache::getData(const std::string& url) {
  auto it = _dict.find(url);
  if (it == _dict.end()) return std::nullopt;
  Touch(it->second, url);
  return it->second.data;
}

void DataCache::setData(const std::string& url, std::any data) {
  auto it = _dict.find(url);
  if (it == _dict.end()) return;
  const std::size_t bytes = SizeOf(data);
  _bytes = _bytes - it->second.bytes + bytes;
  it->second.data = std::move(data);
  it->second.bytes = bytes;
  Touch(it->second, url);
  // The new object stays even when it is larger than the budget alone: the key was held.
  MakeRoom(0, false, &url);
}

void DataCache::removeCache(const std::string& url) {
  auto it = _dict.find(url);
  if (it == _dict.end()) return;
  _recentList.erase(it->second.place);
  _bytes -= it->second.bytes;
  _dict.erase(it);
  --_dataCount;
}

void DataCache::removeCache() {
  _dict.clear();
  _recentList.clear();
  _dataCount = 0;
  _bytes = 0;
}

void DataCache::SetCacheTimeStamp() {
  _cacheTime = TimeManager::GetNowDateTime();
}

bool DataCache::clearExpiredCache() {
  const DateTime now = TimeManager::GetNowDateTime();
  // Calendar fields are compared, not elapsed time: a stamp of 14:59 expires at 15:00, while one
  // of 14:00 lasts through 14:59. Without a stamp the cache is emptied.
  if (_cacheTime && _cacheTime->Year() == now.Year() && _cacheTime->Month() == now.Month() &&
      _cacheTime->Day() == now.Day() && _cacheTime->Hour() == now.Hour())
    return false;
  removeCache();
  _cacheTime = now;
  return true;
}
