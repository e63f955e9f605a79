// The colours and the shared pictures of every screen. art/kit/README.md lists the pictures.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/sprite.h"

namespace ui {

// Colours for text and tints.
inline const engine::Color kInk = engine::Rgb(0x1d0f18);    // outlines, and print on paper
inline const engine::Color kCream = engine::Rgb(0xfff6dc);  // ordinary text
inline const engine::Color kMuted = engine::Rgb(0xcdb9a6);  // small print
inline const engine::Color kGold = engine::Rgb(0xffd04a);
inline const engine::Color kRed = engine::Rgb(0xf4503e);
inline const engine::Color kWine = engine::Rgb(0x861522);  // headings on paper
inline const engine::Color kGreen = engine::Rgb(0xa4e04c);
inline const engine::Color kTeal = engine::Rgb(0x5fdccb);
inline const engine::Color kBlue = engine::Rgb(0x7fd8ff);

// The paints that buttons, ribbons, badges and bars come in. Green goes on, gold spends, purple
// plays a video, red leaves or fights, teal is for the rest and grey for what is not to be had.
enum class Paint { kRed, kGold, kGreen, kTeal, kPurple, kGrey };

engine::Sprite Icon(std::string_view name);              // Icon("gold") is ui/icons/gold.svg
engine::Sprite Art(std::string_view name);               // Art("card") is ui/kit/card.svg
engine::Sprite Art(std::string_view name, Paint paint);  // "button", "round", "ribbon", "badge" or "bar"

// The pictures of 0 to 9, each 32 x 48; they sit well 24 apart.
std::vector<engine::Sprite> GoldDigits();
std::vector<engine::Sprite> WhiteDigits();

}  // namespace ui
