// The assets of one kind that are kept for the whole run: the world's is `Service<Cache<Model>>()`.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

template <typename Asset>
class Cache {
 public:
  using Ptr = std::shared_ptr<const Asset>;

  // Calls `read` the first time that `path` is asked for.
  Ptr Get(std::string_view path, auto read) {
    if (const auto found = assets.find(path); found != assets.end()) return found->second;
    Ptr asset = read();
    assets.emplace(path, asset);
    fresh.push_back(asset);
    return asset;
  }

  // What was read since the last call, for the renderer to ready before it is first seen.
  std::vector<Ptr> TakeFresh() { return std::exchange(fresh, {}); }

 private:
  std::map<std::string, Ptr, std::less<>> assets;
  std::vector<Ptr> fresh;
};

}  // namespace engine
