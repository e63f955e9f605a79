#include "engine/assets/picture.h"

#include <gmock/gmock.h>

#include <chrono>
#include <glm/gtx/component_wise.hpp>

#include "engine/assets/files.h"
#include "engine/assets/svg_text.h"
#include "engine/core/error.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "support/corpus.h"
#include "support/scratch_folder.h"

namespace engine {
namespace {

struct CutShortPicture : testing::TestWithParam<const char*> {};

TEST_P(CutShortPicture, IsRefusedByName) {
  const std::string bytes = ReadAsset(GetParam());
  EXPECT_GT(DecodePicture(bytes, GetParam()).width, 0);
  EXPECT_THAT([&] { DecodePicture(std::string_view(bytes).substr(0, bytes.size() / 2), GetParam()); },
              testing::ThrowsMessage<Error>(testing::HasSubstr(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Kind, CutShortPicture,
                         testing::Values("districts/old_town/lightmap0.jpg", "districts/old_town/sky.png"));

// A sprite learns its size from the header alone, and it is the size that decoding gives.
TEST_P(CutShortPicture, HasTheSizeItsHeaderGives) {
  const Picture whole = ReadPicture(GetParam());
  EXPECT_EQ(ReadPictureSize(GetParam()), Vec2(whole.width, whole.height));
}

TEST(CutShortVector, IsRefusedByName) {
  const std::string whole = ReadAsset("ui/kit/logo.svg");
  const ScratchFolder folder;
  folder.Write("ui/whole.svg", whole);
  folder.Write("ui/cut.svg", whole.substr(0, whole.size() / 2));
  const World world({.assets = folder.Path()});
  EXPECT_GT(Sprite("ui/whole.svg").NativeSize().x, 0);
  EXPECT_THAT([] { Sprite("ui/cut.svg"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("ui/cut.svg")));
}

// A few bytes of header may claim any size, and other kinds of picture would be guessed at and obeyed.
TEST(HostilePicture, IsRefusedByItsHeaderBeforeAnyPixelIsMade) {
  const struct {
    const char* file;
    const char* reason;
  } cases[] = {
      {"png_million_by_million.png", "the picture is too big (1000000 x 1000000 pixels)"},
      {"png_30000_by_30000.png", "the picture is too big"},
      {"jpeg_65000_by_65000.jpg", "the picture is too big"},
      {"xcf_huge.xcf", "not a PNG or JPEG picture"},
      {"bmp_huge.bmp", "not a PNG or JPEG picture"},
  };
  const ScratchFolder folder;
  const World world({.assets = folder.Path()});
  for (const auto& [file, reason] : cases) {
    const std::string bytes = ReadCorpus("picture", file);
    folder.Write(file, bytes);
    const auto refusal =
        testing::ThrowsMessage<Error>(testing::StartsWith(fmt::format("{}: {}", file, reason)));
    EXPECT_THAT([&] { DecodePicture(bytes, file); }, refusal);
    EXPECT_THAT([&] { ReadPictureSize(file); }, refusal);
  }
}

// As cameras, phones and print shops write them.
TEST(OddPicture, IsDrawnAsTheFileSays) {
  const Pixel kRed{254, 0, 0, 255}, kBlue{0, 0, 254, 255}, kYellow{255, 255, 0, 255}, kBlack{0, 0, 0, 255};
  const struct {
    const char* file;
    glm::ivec2 size;
    std::vector<std::pair<glm::ivec2, Pixel>> pixels;
  } cases[] = {
      {"png_16bit_grey_half.png", {0, 0}, {{{0, 0}, {128, 128, 128, 255}}}},
      {"png_data_past_the_picture.png", {16, 16}, {{{15, 15}, {128, 128, 128, 255}}}},
      {"png_interlaced.png",
       {37, 23},
       {{{36, 22}, {216, 220, 0, 255}}, {{6, 3}, {36, 30, 255, 255}}, {{5, 3}, {30, 30, 0, 255}}}},
      {"jpeg_bytes_after_end.jpg", {0, 0}, {}},
      {"jpeg_cmyk_yellow.jpg", {16, 16}, {{{12, 12}, kYellow}, {{2, 2}, kBlack}}},
      {"jpeg_turned_by_exif.jpg", {16, 32}, {{{8, 2}, kRed}, {{8, 29}, kBlue}}},
  };
  const ScratchFolder folder;
  const World world({.assets = folder.Path()});
  for (const auto& [file, size, pixels] : cases) {
    SCOPED_TRACE(file);
    folder.Write(file, ReadCorpus("picture", file));
    const Picture picture = ReadPicture(file);
    EXPECT_EQ(ReadPictureSize(file), Vec2(picture.width, picture.height));
    if (size.x > 0) {
      EXPECT_EQ(glm::ivec2(picture.width, picture.height), size);
    }
    for (const auto& [place, pixel] : pixels) {
      const Pixel seen = picture.At(place.x, place.y);
      EXPECT_LE(glm::compMax(glm::abs(glm::ivec4(seen.r, seen.g, seen.b, seen.a) -
                                      glm::ivec4(pixel.r, pixel.g, pixel.b, pixel.a))),
                3)
          << place.x << ", " << place.y << ": " << int{seen.r} << " " << int{seen.g} << " " << int{seen.b};
    }
  }
}

// What decoding would cost is bounded before the decoder is handed the file, not only its size.
TEST(HostilePicture, IsRefusedOrReadForWhatItsDecodingWouldCost) {
  // A picture one pixel high is decoded eight rows high, as a whole block.
  for (const char* file : {"jpeg_1000_progressive_scans.jpg", "jpeg_16384_by_1_20000_scans.jpg"}) {
    EXPECT_THAT(
        [&] { DecodePicture(ReadCorpus("picture", file), "scans.jpg"); },
        testing::ThrowsMessage<Error>(testing::StartsWith("scans.jpg: the picture has too many scans")))
        << file;
  }
  // A gigabyte of zeros follows its rows in one compressed stream, which took seconds to inflate; and a
  // hundred texts of 8 MB each, compressed, which libpng inflated and kept.
  const std::string pastThePicture = ReadCorpus("picture", "png_data_past_the_picture.png");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(DecodePicture(pastThePicture, "past.png").width, 16);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  for (const char* file : {"png_100_texts_of_8_mb.png"}) {
    const std::string bytes = ReadCorpus("picture", file);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_GT(DecodePicture(bytes, file).width, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500)) << file;
  }
}

// As drawing programs and people write them; each fills its own box with red.
TEST(OddVector, IsDrawnAsTheFileSays) {
  const std::string kRed = R"(<rect width="40" height="20" fill="#cc3333"/>)";
  const struct {
    std::string svg;
    Vec2 size;
  } cases[] = {
      {"<svg\txmlns='http://www.w3.org/2000/svg'\tviewBox='0 0 40 20'>" + kRed + "</svg>", {40, 20}},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox = "0 0 40 20" >)" + kRed + "</svg>", {40, 20}},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0,0,40,20">)" + kRed + "</svg >\n", {40, 20}},
      {R"(<?xml version="1.0"?><!-- <svg width="999" height="999"> --><!DOCTYPE svg [<!ENTITY e "">]>)"
       R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20">)" +
           kRed + "</svg>\n<!-- drawn by hand -->\n<!-- from a file that ended </svg> -->",
       {40, 20}},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="20000" height="10000" viewBox="0 0 40 20">)" + kRed +
           "</svg>",
       {20000, 10000}},
      // One stop paints its own colour all over.
      {R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20"><linearGradient id="g">)svg"
       R"svg(<stop offset="0.5" stop-color="#cc3333"/></linearGradient>)svg"
       R"svg(<rect width="40" height="20" fill="url(#g)"/></svg>)svg",
       {40, 20}},
      // Nor does it need XML's spacing to see a stop, or a gradient that it belongs to.
      {R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20"><linearGradient id="g">)svg"
       R"svg(< stop offset="0.5" stop-color="#cc3333"/></linearGradient>)svg"
       R"svg(<rect width="40" height="20" fill="url(#g)"/></svg>)svg",
       {40, 20}},
      {"<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 20'><linearGradient id='g'>"
       "<stop\voffset='0.5' stop-color='#cc3333'/></linearGradient>"
       "<rect width='40' height='20' fill='url(#g)'/></svg>",
       {40, 20}},
      {"<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 20'><linearGradient id='f'>"
       "<stop offset='0' stop-color='#000'/></linearGradient><linearGradient\fid='g'>"
       "<stop offset='0.5' stop-color='#cc3333'/></linearGradient>"
       "<rect width='40' height='20' fill='url(#g)'/></svg>",
       {40, 20}},
      // A transform function short of numbers is left out, where the rasteriser would repeat the one
      // before it, or worse.
      {R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20">)svg"
       R"svg(<rect x="20" width="40" height="20" fill="#cc3333" transform="translate(-20) matrix(1)"/></svg>)svg",
       {40, 20}},
      // A style rule left open, in the sheet or in its text before a comment, was followed to nothing.
      {R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20"><style>.r{fill:#cc3333</style>)svg"
       R"svg(<rect class="r" width="40" height="20" fill="#cc3333"/></svg>)svg",
       {40, 20}},
      {R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20"><style>.r{<!-- -->}</style>)svg"
       R"svg(<rect class="r" width="40" height="20" fill="#cc3333"/></svg>)svg",
       {40, 20}},
      // The rasteriser's parser sees no stop in the comment.
      {R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20"><linearGradient id="g">)svg"
       R"svg(<stop offset="0.5" stop-color="#cc3333"/><!-- <stop offset="1"/> --></linearGradient>)svg"
       R"svg(<rect width="40" height="20" fill="url(#g)"/></svg>)svg",
       {40, 20}},
      {R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20"><linearGradient id="g">)svg"
       R"svg(<stop offset="0" stop-color="#cc3333"/><stop offset="1" stop-color="#cc3333"/>)svg"
       R"svg(</linearGradient><rect width="40" height="20" fill="url(#g)"/></svg>)svg",
       {40, 20}},
  };
  const ScratchFolder folder;
  const World world({.assets = folder.Path()});
  for (int index = 0; const auto& [svg, size] : cases) {
    SCOPED_TRACE(svg);
    const std::string path = fmt::format("ui/odd{}.svg", index++);
    folder.Write(path, svg);
    const Sprite sprite(path);
    EXPECT_EQ(sprite.NativeSize(), size);
    const Picture picture = sprite.Rasterise(1);
    EXPECT_LE(std::max(picture.width, picture.height), kLargestRaster + 2);
    EXPECT_EQ(picture.At(picture.width / 2, picture.height / 4), (Pixel{204, 51, 51, 255}));
  }
  folder.Write("ui/commas.svg", ReadCorpus("picture", "svg_viewbox_with_commas.svg"));
  EXPECT_EQ(Sprite("ui/commas.svg").NativeSize(), Vec2(400, 232));
  EXPECT_EQ(Sprite("ui/commas.svg").Rasterise(1).At(200, 116), (Pixel{255, 238, 0, 255}));
}

// A few bytes of stroke can ask the rasteriser for minutes of work: a billion dashes, or a stroke wider
// than the picture round every corner of a long path, however its attributes are parted and whatever
// transform widens it. A long path whose edges cross each other, filled or stroked, shapes by the ten
// thousand, or shapes that each cover the picture by the hundred take it seconds more.
TEST(HostileVector, WhoseDrawingWouldTakeTooLongIsRefusedByName) {
  const ScratchFolder folder;
  const World world({.assets = folder.Path()});
  const struct {
    const char* file;
    const char* reason;
  } cases[] = {
      {"svg_long_dashes.svg", "its strokes would take too long to draw"},
      {"svg_round_joins.svg", "its strokes would take too long to draw"},
      {"svg_round_joins_tab_parted.svg", "its strokes would take too long to draw"},
      {"svg_round_joins_scaled_by_a_group.svg", "its strokes would take too long to draw"},
      {"svg_stroked_zigzag.svg", "its shapes would take too long to draw"},
      {"svg_stroked_zigzag_of_6000_points.svg", "its shapes would take too long to draw"},
      {"svg_crossing_fill.svg", "its shapes would take too long to draw"},
      {"svg_16000_shapes.svg", "its shapes would take too long to draw"},
      {"svg_translucent_rects_over_the_picture.svg", "its shapes would paint too many pixels"},
      {"svg_gradients_over_the_picture.svg", "its shapes would paint too many pixels"},
      {"svg_strokes_wider_than_the_picture.svg", "its shapes would paint too many pixels"},
      {"svg_groups_of_half_opacity_over_the_picture.svg", "its shapes would paint too many pixels"},
      {"svg_far_outside_shapes_moved_in.svg", "its shapes would paint too many pixels"},
      {"svg_circles_and_ellipses_of_huge_radius.svg", "its shapes would paint too many pixels"},
      {"svg_small_shapes_scaled_up_by_nested_groups.svg", "its shapes would paint too many pixels"},
      {"svg_inner_viewports_stretching_small_shapes.svg", "its shapes would paint too many pixels"},
      {"svg_strokes_widened_by_a_style_sheet.svg", "its shapes would paint too many pixels"},
      {"svg_lengths_in_inches_and_ems.svg", "its shapes would paint too many pixels"},
      {"svg_shrinking_transforms_that_pass_nothing_down.svg", "its shapes would paint too many pixels"},
      {"svg_group_ended_by_another_end_tag.svg", "its shapes would paint too many pixels"},
      {"svg_view_box_of_a_later_svg_tag.svg", "its shapes would paint too many pixels"},
      {"svg_attributes_given_twice.svg", "its shapes would paint too many pixels"},
      {"svg_rects_spaced_as_the_rasteriser_allows.svg", "its shapes would paint too many pixels"},
      {"svg_paths_read_past_what_makes_no_sense.svg", "its shapes would paint too many pixels"},
      {"svg_transforms_given_too_many_numbers.svg", "its shapes would paint too many pixels"},
  };
  for (const auto& [file, reason] : cases) {
    folder.Write(fmt::format("ui/{}", file), ReadCorpus("picture", file));
    EXPECT_THAT([&] { Sprite(fmt::format("ui/{}", file)).Rasterise(1); },
                testing::ThrowsMessage<Error>(testing::StartsWith(fmt::format("ui/{}: {}", file, reason))));
  }
}

// What the text says of its drawing is weighed in one pass over it, however its brackets and names repeat.
TEST(HostileVector, IsWeighedInTimeToItsLength) {
  const ScratchFolder folder;
  const World world({.assets = folder.Path()});
  for (const char* file :
       {"svg_100000_open_brackets.svg", "svg_30000_stroke_widths_without_values.svg",
        "svg_transform_of_30000_open_parentheses.svg", "svg_30000_style_tags_never_closed.svg",
        "svg_50000_path_data_names_without_values.svg", "svg_50000_coordinate_names_without_values.svg",
        "svg_60000_transform_names_without_brackets.svg",
        "svg_50000_names_between_style_values_before_one_long_value.svg",
        "svg_30000_transforms_opened_in_one_bracket.svg"}) {
    folder.Write(fmt::format("ui/{}", file), ReadCorpus("picture", file));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Sprite(fmt::format("ui/{}", file)).Rasterise(1).width, 10);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << file;
  }
}

TEST(HostileVector, BoundsLeaveTheGamesOwnArtAlone) {
  namespace fs = std::filesystem;
  for (const auto& entry : fs::recursive_directory_iterator(AssetPath("ui"))) {
    if (entry.path().extension() != ".svg") continue;
    const std::string svg = ReadAsset(fs::relative(entry.path(), AssetFolder()).string());
    const Vec2 size = SvgSize(svg);
    EXPECT_NO_THROW(CheckSvgWork(svg, kLargestRaster / std::max(size.x, size.y), kLargestRaster,
                                 kLargestRaster, entry.path().filename().string()));
  }
}

TEST(HostileVector, SoThinThatItsSizeWouldOverflowIsRefused) {
  const ScratchFolder folder;
  folder.Write("ui/thin.svg", ReadCorpus("picture", "thin.svg"));
  const World world({.assets = folder.Path()});
  EXPECT_THAT([] { Sprite("ui/thin.svg"); },
              testing::ThrowsMessage<Error>(testing::StartsWith("ui/thin.svg: the picture is too thin")));
  EXPECT_THAT([] { DecodeSvg(ReadAsset("ui/thin.svg"), 20'000, 20'000, "thin.svg"); },
              testing::ThrowsMessage<Error>(testing::HasSubstr("too big")));
}

}  // namespace
}  // namespace engine
