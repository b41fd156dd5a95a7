#include "assets/cache/DataCache.h"

#include "foundation/time/TimeManager.h"

void DataCache::Touch(Held& held, const std::string& url) {
  _recentList.erase(held.place);
  held.place = _recentList.insert(_recentList.end(), url);
}

void DataCache::addData(const std::string& url, std::any data) {
  if (_dict.count(url)) return;
  if (_dataCount >= MAX_NUM && !_recentList.empty()) {
    _dict.erase(_recentList.front());
    _recentList.pop_front();
    --_dataCount;
  }
  auto place = _recentList.insert(_recentList.end(), url);
  _dict.emplace(url, Held{std::move(data), place});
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
  it->second.data = std::move(data);
  Touch(it->second, url);
}

void DataCache::removeCache(const std::string& url) {
  auto it = _dict.find(url);
  if (it == _dict.end()) return;
  _recentList.erase(it->second.place);
  _dict.erase(it);
  --_dataCount;
}

void DataCache::removeCache() {
  _dict.clear();
  _recentList.clear();
  _dataCount = 0;
}

void DataCache::SetCacheTimeStamp() {
  _cacheTime = TimeManager::GetNowDateTime();
}

bool DataCache::clearExpiredCache() {
  const DateTime now = TimeManager::GetNowDateTime();
  if (_cacheTime && _cacheTime->Year() == now.Year() && _cacheTime->Month() == now.Month() &&
      _cacheTime->Day() == now.Day() && _cacheTime->Hour() == now.Hour())
    return false;
  removeCache();
  _cacheTime = now;
  return true;
}
