/*
 * Sets up the run's switches once and keeps them across scenes.
 */
#include "framework/init_data.h"

#include "engine/core/store.h"
#include "engine/platform/device.h"

namespace framework {

using namespace engine;

void InitData::OnCreate() {
  self = this;
  object().KeepAcrossScenes();
  if (isClearData) Store::DeleteAll();
  // Either limit is enough, and a value exactly on it counts.
  isGarbagePhone = Device::SystemMemoryMb() <= 2048 || Device::GraphicsMemoryMb() <= 512;
  if (isGarbagePhone) Device::SetQualityLevel(0);
}

}  // namespace framework
