// The layers and collider tags by which shots, traps and triggers tell what they touched, and the paths of
// the tables.
#pragma once

#include "engine/scene/layers.h"

namespace data {

// Holds only compile-time constants, so no instance is needed. Layers are found by name, and each
// mask is derived from its layer's number, so the two cannot drift apart.
struct ConstData {
  static constexpr int DefaultLayer = engine::LayerNumber("Default");
  static constexpr int PlayerLayer = engine::LayerNumber("Player");
  // The word "Ground" is also the text of `GroundTag`. The layer and the tag are separate
  // properties, and a test for one says nothing about the other.
  static constexpr int GroundLayer = engine::LayerNumber("Ground");  // scenery and props
  static constexpr int EnemyLayer = engine::LayerNumber("Enemy");
  static constexpr int TriggerLayer = engine::LayerNumber("Trigger");
  static constexpr int TalkLayer = engine::LayerNumber("Talk");

  static constexpr engine::LayerMask DefaultLayerMask = engine::MaskOf(DefaultLayer);
  static constexpr engine::LayerMask PlayerLayerMask = engine::MaskOf(PlayerLayer);
  static constexpr engine::LayerMask GroundLayerMask = engine::MaskOf(GroundLayer);
  static constexpr engine::LayerMask EnemyLayerMask = engine::MaskOf(EnemyLayer);
  static constexpr engine::LayerMask TriggerLayerMask = engine::MaskOf(TriggerLayer);
  static constexpr engine::LayerMask TalkLayerMask = engine::MaskOf(TalkLayer);

  // Hit zones. An enemy's collider with none of these is its body.
  static constexpr const char* HeadTag = "Head";
  // The tags are plain character pointers. `==` between two of them compares addresses, so
  // comparing by text needs a string type on one side.
  static constexpr const char* LeftArmTag = "LeftArm";
  static constexpr const char* RightArmTag = "RightArm";
  static constexpr const char* LeftLegTag = "LeftLeg";
  static constexpr const char* RightLegTag = "RightLeg";
  static constexpr const char* HelmetTag = "Helmet";

  // Surfaces
  static constexpr const char* GroundTag = "Ground";
  static constexpr const char* IronTag = "Iron";
  static constexpr const char* BarrelTag = "Barrel";
  static constexpr const char* BookTag = "Book";
  static constexpr const char* GlassTag = "Glass";
  // Written in lower case, unlike the tags around it, and the case counts when text is compared.
  // Code that reacts to glass has to test for this tag and for `GlassTag`.
  static constexpr const char* BoLiTag = "boli";  // glass as well

  // Props and projectiles
  static constexpr const char* OilBoxTag = "OilBox";
  static constexpr const char* SceneItemTag = "SceneItem";
  static constexpr const char* FlyBullet = "FlyBullet";
  static constexpr const char* ETower = "ETower";
  static constexpr const char* Windmill = "Windmill";
  static constexpr const char* TowerBarrier = "TowerBarrier";
  static constexpr const char* Fan = "Fan";

  // The paths carry no extension. The table builders append ".xml" in their error messages, so
  // adding it here would make them read "Hero_Data.xml.xml".
  static constexpr const char* RoleCofigDataPath = "ConfigData/Hero_Data";
  static constexpr const char* EnemyCofigDataPath = "ConfigData/Monster_Data";
  static constexpr const char* GunCofigDataPath = "ConfigData/Gun_Data";
  // `ConfigData::loadConfigData` reads the three tables above. In the table builders, this path
  // and the two below only name the table in error messages.
  static constexpr const char* ItemCofigDataPath = "ConfigData/Item_Data";
  static constexpr const char* StageProduceCofigDataPath = "ConfigData/StageProduce_Data";
  static constexpr const char* GiftCofigDataPath = "ConfigData/Gift_Data";
};

}  // namespace data
