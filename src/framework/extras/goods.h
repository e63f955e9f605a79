// Goods by item id, and their registry.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/singleton.h"

namespace framework {

enum class GoodType { Equipment, Goods, Other };

class BaseGood {
 public:
  explicit BaseGood(int itemId = 0) : itemId(itemId) {}
  virtual ~BaseGood() = default;

  // A writable reference. The registry keeps the key a good was added under, so changing the id
  // later does not move its entry.
  int& mItemId() { return itemId; }
  int mPrice() const { return price; }
  int& mLevel() { return level; }
  int mMaxLevel() const { return maxLevel; }

  virtual void UseGood(int /*count*/) {}
  virtual void AddGood(int /*count*/) {}

 protected:
  int itemId;
  int price = 0, level = 0, maxLevel = 0;
};

class GoodManager : public Singleton<GoodManager> {
 public:
  using Good = std::shared_ptr<BaseGood>;

  // Null means either that the key is unknown or that the good is not a `T`. The pointer does not
  // share ownership, so it may dangle once the good is removed.
  template <typename T>
  T* Get(int itemId) const {
    const auto found = dicGoods.find(itemId);
    return found == dicGoods.end() ? nullptr : dynamic_cast<T*>(found->second.get());
  }

  // The first good under a key stays.
  void AddGood(const Good& good) { AddGood(good->mItemId(), good); }
  void AddGood(int key, const Good& good) { dicGoods.try_emplace(key, good); }
  // Goes by the good's present id; one that was added under another key has to be removed by that
  // key. The reference may be dead afterwards, if the registry held the last owner.
  void RemoveGood(BaseGood& good) { RemoveGood(good.mItemId()); }
  void RemoveGood(int key) { dicGoods.erase(key); }

  void UseGood(int key, int count) const {
    if (auto* good = Get<BaseGood>(key)) return good->UseGood(count);
    DebugUtil::Debug("There is no the good ,key:" + std::to_string(key));
  }

 private:
  std::map<int, Good> dicGoods;
};

}  // namespace framework
