/*
 * Boots the game in one constructor: the world comes first, then the screen and device state, the
 * web address, the publisher, the content and last the opening scene, which therefore loads with
 * all of them in place.
 */
#include "app/game.h"

#include "content/content.h"
#include "engine/audio/speaker.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "sdk/web_api.h"

namespace app {
namespace {

std::filesystem::path PromotionFile(const std::filesystem::path& save) {
  return save.empty() ? "" : save.parent_path() / "promotions.json";
}

// An empty address stays empty, since that means nothing is posted; "host/api" becomes
// "host/api/".
std::string WithLastSlash(const std::string& address) {
  return address.empty() || address.ends_with('/') ? address : address + '/';
}

}  // namespace

Game::Game(const GameSettings& settings) : world_(settings.world) {
  engine::Screen::SetSize(settings.width, settings.height);
  engine::Device::SetEditor(settings.editor);
  if (settings.usesDevice) {
    engine::Device::MeasureMemory();
    engine::Speaker::Open();
  }
  if (settings.mixesInStep) engine::Speaker::OpenInStep();
  sdk::WebApi::Settings().baseAddress = WithLastSlash(settings.webApi);
  auto offline =
      std::make_unique<sdk::OfflinePublisher>(PromotionFile(settings.world.save), settings.videosADay);
  // Taken before the move, which leaves `offline` empty.
  publisher_ = offline.get();
  engine::Java::Attach(std::move(offline));
  content::RegisterAll();
  engine::Scene::LoadNow(settings.scene.empty() ? content::kBootScene : settings.scene);
}

}  // namespace app
