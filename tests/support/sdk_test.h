// The fixture of the publisher bridge's tests.
#pragma once

#include <gmock/gmock.h>

#include "content/sdk/publisher.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/queries.h"
#include "sdk/zarv_sdk.h"
#include "support/world_test.h"

class SdkTest : public WorldTest {
 protected:
  using Texts = std::vector<std::string>;

  // A game of 51 levels with level 7 selected. Attach the Java side first.
  void Boot() {
    content::RegisterPublisher();
    engine::Scene::Register("First", [](engine::Object& scene) {
      content::AddPublisher(scene, [](bool isMax) { return isMax ? 51 : 7; });
    });
    engine::Scene::Register("Second", [](engine::Object&) {});
    engine::Scene::LoadNow("First");
  }

  // Its result joins `videoResults` as "ok type code seconds".
  void AskForVideo(int position = -3) {
    sdk::ZarvSDK::ShowAdAndVideo(
        position, [this](bool ok, sdk::PushType type, sdk::AdPlayResultCode code, int seconds) {
          videoResults.push_back(fmt::format("{} {} {} {}", ok, ToString(type), ToString(code), seconds));
        });
  }

  void Tap(const std::string& name) {
    const engine::Object* target = engine::Object::FindInScene(name);
    ASSERT_TRUE(target && engine::IsReachable(*target)) << name;
    const engine::Vec2 middle = engine::ScreenBox(*target).Center();
    engine::Input::FeedFingerDown(1, middle);
    engine::Input::FeedFingerUp(1, middle);
    Step(3);
  }

  Texts videoResults;
};
