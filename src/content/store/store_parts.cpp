/*
 * Builds the pieces that the store's screens share. The helpers add children to the object they
 * are given, and most return a widget or object that the caller goes on to place, fill or animate.
 * For a gun in 3D the path is `AddShowcase`, whose returned stage carries the lighting, then
 * `AddGunModel`, which puts a fitted model on it; `Sway` adds the motion. The names of the
 * pictures and models come from tuning/player.yaml through `GunFileName`.
 */
#include "content/store/store_parts.h"

#include <algorithm>

#include "content/menus/menus.h"
#include "engine/assets/model.h"
#include "engine/assets/texture.h"
#include "engine/core/error.h"
#include "engine/render/canvas_stage.h"
#include "engine/render/particles.h"
#include "framework/effects/motions.h"

namespace content {

using namespace engine;

Yaml StoreTuning() { return Yaml::Load("tuning/store.yaml"); }

// The name is the `picture` entry of the gun with this id. With "uzi" the portrait is
// ui/guns/uzi.png, and the same name given to `AddGunModel` loads models/guns/uzi_display.glb.
std::string GunFileName(int gunId) {
  return Yaml::Load("tuning/player.yaml")["guns"][gunId]["picture"].Text();
}

Sprite GunPortrait(int gunId) { return "ui/guns/" + GunFileName(gunId) + ".png"; }

ui::Widget AddScreenFrame(Object& root, ui::Scenery scenery, std::string title) {
  ui::Backdrop(root, scenery);
  AddTopBar(root, std::move(title));
  return ui::IconButton(root, "backBtn", "back").At(ui::kTopLeft, 40, -34);
}

ui::Widget AddShowcase(Object& parent, Vec2 place, float width) {
  Object& showcase = ui::Group(parent, "showcase").At(place.x, place.y);
  ui::Rays(showcase, "rays", width * 0.8f).Alpha(0.35f);
  ui::Picture(showcase, "glow", ui::Art("glow"))
      .Fit(Image::Fit::kStretch)
      .Size(width * 1.4f, width * 0.7f)
      .Tint(ui::kGold)
      .Alpha(0.55f)
      .Additive();
  // The rays and the glow are siblings of the stage, not children, so clearing or turning what
  // stands on the stage leaves them alone.
  const ui::Widget stage = ui::Group(showcase, "stage");
  Lighting& lighting = stage->Add<CanvasStage>().lighting;
  lighting.sun = {0.8f, 0.74f, 0.62f, 1};
  lighting.sky = {0.95f, 0.95f, 1.05f, 1};
  return stage;
}

Object& AddGunModel(Object& showcase, const std::string& fileName, Vec2 size) {
  const ModelPtr model = LoadModel("models/guns/" + fileName + "_display.glb");
  const Bounds bounds = model->BoundsBelow("Gun");
  if (bounds.IsEmpty()) throw Error("{}: there is no mesh in its \"Gun\" node or below it", model->path);
  // The floor keeps the divisions below from dividing by zero when the mesh is flat along an axis.
  const Vec3 metres = glm::max(bounds.Size(), Vec3(1e-3f));
  Object& holder = showcase.AddChild(fileName);
  Object& gun = AddModel(holder, *model);
  // The turn and the scale go on the inner object, so the holder starts out neutral and callers
  // can turn and scale it without undoing the fit.
  gun.SetLocalEuler({-4, 76, 0});
  // The model's length runs along z, which the turn brings nearly side-on. The smaller ratio wins,
  // so both sides fit: a gun 0.5 long and 0.25 high in 300 x 100 gives 600 and 400, so the scale
  // is 400 and the gun measures 200 x 100 before the turn.
  gun.SetLocalScale(std::min(size.x / metres.z, size.y / metres.y));
  return holder;
}

void Sway(Object& model) {
  auto& sway = model.Add<framework::DoRotate>();
  sway.RotateV3 = {0, 40, 0};
  sway.time = 3.5f;
  sway.IsLoop = true;
  sway._looptype = LoopKind::kBackAndForth;
  sway.ease = Ease::kInOutSine;
}

std::vector<Ref<Image>> AddStars(Object& row, float size) {
  std::vector<Ref<Image>> stars;
  for (int i = 0; i < 5; ++i) stars.push_back(ui::Picture(row, "star", ui::Icon("star")).Size(size));
  return stars;
}

// Entry 0 is the picture that `AddStars` begins with, so the order matters to code that picks by
// index.
std::vector<Sprite> StarPictures() { return {ui::Icon("star"), "ui/store/ruby_star.svg"}; }

// The children are named after `name`: "damage" gives "damageIcon", "damageTitle" and, for the
// value itself, "damage". Two lines of one card need different names to be told apart.
ui::Widget AddStat(Object& card, const std::string& name, const Sprite& icon, std::string title, float y,
                   float valueX) {
  ui::Picture(card, name + "Icon", icon).Size(28).At(ui::kLeft, 34, y);
  ui::Label(card, name + "Title", std::move(title)).FontSize(17).Left().At(ui::kLeft, 56, y);
  return ui::Caption(card, name).At(valueX, y);
}

ui::Widget AddNextStat(Object& column, std::string name, float x, float y) {
  ui::Picture(column, "arrow", ui::Icon("arrow_right")).Size(16).At(x - 14, y);
  return ui::Caption(column, std::move(name)).Tint(ui::kGreen).Left().At(x, y);
}

ui::Widget AddOldPrice(Object& parent, std::string name, float width) {
  const ui::Widget price = ui::Caption(parent, std::move(name)).FontSize(24);
  // The stroke is a child of the price and so moves with it. Its width is not measured from the
  // text, so a longer price needs a larger `width`.
  ui::Block(price, "stroke", ui::kRed).Size(width, 2).Turn(10);
  return price;
}

ui::Widget AddStarBurst(Object& parent, std::string name) {
  const ui::Widget burst = ui::Group(parent, std::move(name)).Hidden();
  burst->Add<CanvasStage>();
  // The last colour has zero alpha, so the stars fade out instead of vanishing at full brightness.
  burst->AddChild("stars").Add<ParticleSystem>().settings = {
      .look = {LoadTexture("sprites/star.png"), Blend::Additive},
      .burst = 60,
      .life = {0.3f, 0.5f},
      .speed = {400, 1100},
      .drag = 2.5f,
      .isLocal = true,
      .size = {24, 64},
      .spin = {-300, 300},
      .colorOverLife = {ui::kCream, ui::kGold, {1, 0.4f, 0.1f, 0}}};
  return burst;
}

}  // namespace content
