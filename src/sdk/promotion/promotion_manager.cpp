/*
 * Turns the SDK's list of other games into at most two entries with downloaded pictures, and hands
 * out a ready one on request. LoadData obtains the list, LoadDataCallback trims it and rebuilds
 * `data`, and Download then fills the entries one after another over many steps. GetPromontion
 * passes over entries that are not done, so it returns null until the first one has finished. A
 * click does not look at `data`: OpenUrl calls the handler that the entry itself carries.
 */
#include "sdk/promotion/promotion_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/device.h"
#include "engine/platform/web.h"
#include "sdk/promotion/untrusted_picture.h"
#include "sdk/zarv_sdk.h"

namespace sdk {
namespace {

using engine::Log;
using engine::Random;
using engine::Sprite;

constexpr size_t kMostEntries = 2;
constexpr int kPlaceholderWidth = 32;  // pixels; only a wider picture is accepted

// Asks again at once when the body does not decode or the picture is at most 32 pixels wide; after
// the third try the slot stays empty. The parameters are values, so the routine owns them
// throughout its waits.
engine::Routine DownloadPicture(std::string address, PromotionEntry entry, Sprite PromotionDataVO::*slot) {
  for (int tries = 0; tries < PromotionManager::ERROR_COUNT; ++tries) {
    const auto request = engine::WebRequest::Get(address);
    while (!request.IsDone()) co_await engine::NextStep();
    std::optional<engine::Picture> picture = DecodeUntrustedPicture(request.Body());
    if (!picture || picture->width <= kPlaceholderWidth) continue;
    (*entry).*slot = Sprite(std::move(*picture));
    co_return;
  }
}

std::string Describe(const Sprite& picture) {
  return picture ? fmt::format("{}x{}", picture.NativeSize().x, picture.NativeSize().y) : "";
}

}  // namespace

Sprite PromotionDataVO::PictureFor(PromotionType type) const {
  if (type == PromotionType::ICON) return iconTexture;
  return type == PromotionType::Banner ? bannerTexture : Sprite();
}

std::string PromotionDataVO::ToString() const {
  return fmt::format("link:{} id:{}", gameData.downloadUrl, gameData.id);
}

void PromotionManager::LoadData() {
  // `testData` is copied into the parameter, so the trimming leaves the original whole.
  if (engine::Device::IsEditor()) return LoadDataCallback(testData);
  ZarvSDK::GetGamePromotionData(
      false, 1, [self = engine::Ref(this)](const GameShowList& list) { self->LoadDataCallback(list); });
}

void PromotionManager::LoadDataCallback(GameShowList dataList) {
  // Without a new list, the entries loaded earlier stay in use.
  if (!dataList || dataList->empty()) return;
  while (dataList->size() > kMostEntries) {
    dataList->erase(dataList->begin() + Random::Range(0, static_cast<int>(dataList->size())));
  }
  data.clear();
  for (const GameShowData& game : *dataList)
    data.push_back(std::make_shared<PromotionDataVO>(PromotionDataVO{game}));
  Start(Download());
}

// A newer list may replace `data` during any wait.
engine::Routine PromotionManager::Download() {
  for (size_t i = 0; i < data.size(); ++i) {
    // The copied pointer keeps the entry, and with it `game`, alive when `data` is replaced during
    // a wait. Indexing afresh on each pass avoids holding an iterator that clear() would
    // invalidate.
    const PromotionEntry entry = data[i];
    const GameShowData& game = entry->gameData;
    co_await DownloadPicture(game.icon, entry, &PromotionDataVO::iconTexture);
    co_await DownloadPicture(game.banner, entry, &PromotionDataVO::bannerTexture);
    co_await DownloadPicture(game.img, entry, &PromotionDataVO::imgTexture);
    // Done means that each picture was tried, not that it loaded, which is why GetPromontion tests
    // the pictures too.
    entry->isDone = true;
    Log::Info(fmt::format("内推加载完成:{} icon:{} banner:{} img:{}", game.downloadUrl,  // promotion loaded
                          Describe(entry->iconTexture), Describe(entry->bannerTexture),
                          Describe(entry->imgTexture)));
    isLoadDate = true;
  }
}

PromotionEntry PromotionManager::GetPromontion(PromotionType type, bool hasDetail) const {
  std::vector<PromotionEntry> ready;
  for (const PromotionEntry& entry : data) {
    // A button with a detail view also needs the large picture, because PromotionDetailUI shows
    // it.
    if (entry->isDone && entry->PictureFor(type) && (!hasDetail || entry->imgTexture)) ready.push_back(entry);
  }
  if (ready.empty()) return nullptr;
  return ready.size() == 1 ? ready.front() : Random::Pick(ready);
}

void PromotionManager::OpenUrl(PromotionPos pos, const GameShowData* vo) {
  if (vo && vo->clickEvt) vo->clickEvt(static_cast<int>(pos));
}

void PromotionManager::LogTestData() const {
  if (data.empty()) Log::Info("数据为空");  // the data is empty
  for (size_t i = 0; i < data.size(); ++i) {
    const auto log = [i](const char* kind, const Sprite& picture, const std::string& address) {
      Log::Info(fmt::format("{} {}：[{}] -- [{}]", i, kind, Describe(picture), address));
    };
    log("Icon", data[i]->iconTexture, data[i]->gameData.icon);
    log("Banner", data[i]->bannerTexture, data[i]->gameData.banner);
    log("Img", data[i]->imgTexture, data[i]->gameData.img);
  }
}

}  // namespace sdk
