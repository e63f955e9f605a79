// The title screen and its intro story.
#include "content/menus/menu_parts.h"
#include "content/store/store.h"
#include "engine/assets/yaml.h"
#include "menus/title/panel_main.h"

namespace content {
namespace {

using namespace engine;
using menus::PanelMain;

// A picture called "title" is read from ui/story/title.jpg. It fills the parent and keeps its
// proportions, so its edges may be cropped on screens of another shape.
ui::Widget FullPicture(Object& parent, std::string name, const std::string& picture) {
  return ui::Picture(parent, std::move(name), fmt::format("ui/story/{}.jpg", picture))
      .Stretch()
      .Fit(Image::Fit::kCover);
}

// All of the title hangs under one page with a CanvasGroup, so it can be faded as a whole. The
// story is attached to the root instead, outside that group, and does not fade with it.
void AddTitleContent(PanelMain& panel) {
  Object& title = ui::Page(panel.object(), "mainPanelCanvas");
  panel.mainPanelCanvas = title.Add<CanvasGroup>();
  FullPicture(title, "picture", "title");
  AddHero(title, 520).At(ui::kBottomLeft, 165, -130);
  ui::Picture(title, "logo", ui::Art("logo")).Size(400, 232).At(ui::kTop, 0, -122);
  panel.startBtn = Throbbing(ui::Button(title, "startBtn", "START"), 1.05f, 0.7f)
                       .Size(270, 84)
                       .FontSize(46)
                       .At(ui::kBottom, 0, 68);
  panel.BackBtn =
      ShortcutButton(title, "BackBtn", "close", "QUIT", ui::Paint::kRed).At(ui::kTopRight, -48, -44);
  panel.sevensDayBtn =
      ShortcutButton(title, "sevensDayBtn", "calendar", "SIGN IN").At(ui::kTopRight, -128, -44);
}

void AddStory(PanelMain& panel) {
  const Yaml story = Yaml::Load("tuning/intro.yaml");
  story.AllowKeys({"title_fade_speed", "fade_seconds", "pages"});
  panel.speed = story["title_fade_speed"].Float();
  panel.storytime = story["fade_seconds"].Float();

  Object& root = panel.object();
  // Pointers to the three separate fields let the loop fill them by index, so kStoryPages must not
  // exceed three.
  const std::array pictures = {&panel.story1, &panel.story2, &panel.story3};
  // Page 0 of the file becomes the object "story1" and fills panel.story1. The file needs a
  // picture and a text for each page.
  for (int i = 0; i < PanelMain::kStoryPages; ++i) {
    const Yaml page = story["pages"][i];
    *pictures[i] = FullPicture(root, fmt::format("story{}", i + 1), page["picture"].Text()).Alpha(0).Hidden();
    panel.storytexts[i] = page["text"].Text();
  }

  panel.storyBand = ui::Card(root, "storyBand", {900, 104}).At(ui::kBottom, 0, 64).Hidden();
  // The text starts at -420 and wraps at 750, so it ends by 330, short of the next button, whose
  // left edge is at 394 - 36 = 358.
  panel.storyText =
      ui::Label(root, "storyText").FontSize(23).Wrap(750, 76).Left().At(ui::kBottom, -420, 65).Hidden();
  panel.nextBtn =
      ui::IconButton(root, "nextBtn", "arrow_right", ui::Paint::kGreen, 72).At(ui::kBottom, 394, 64).Hidden();
  panel.breakBtn = ui::Button(root, "breakBtn", "SKIP", ui::Paint::kTeal)
                       .Size(130, 56)
                       .At(ui::kTopRight, -82, -42)
                       .Hidden();
}

}  // namespace

void BuildTitle(Object& root) {
  // The component comes first, because both helpers store their widgets in it and reach the root
  // through it.
  auto& panel = root.Add<PanelMain>();
  ui::Shade(root, "night", 1);
  AddTitleContent(panel);
  AddStory(panel);
}

}  // namespace content
