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
    if (const auto found = assets_.find(path); found != assets_.end()) return found->second;
    Ptr asset = read();
    assets_.emplace(path, asset);
    fresh_.push_back(asset);
    return asset;
  }

  // What was read since the last call, for the renderer to ready before it is first seen.
  std::vector<Ptr> TakeFresh() { return std::exchange(fresh_, {}); }

 private:
  std::map<std::string, Ptr, std::less<>> assets_;
  std::vector<Ptr> fresh_;
};

}  // namespace engine
