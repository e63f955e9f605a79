// The steps that screens repeat when they lead to each other: the panel history, awards and videos.
#pragma once

#include <functional>
#include <string>

#include "data/player_records.h"
#include "framework/panels/ui_type.h"

namespace data {

// `None` when the history is empty.
framework::EnumUIType LastPanel();

// Opens a panel and appends it to the history.
void OpenAndRemember(framework::EnumUIType panel);

// Closes a panel and removes its first entry from the history.
void CloseAndForget(framework::EnumUIType panel);

// Closes and forgets the last panel of the history, and opens the one before it.
void GoBack();

// Pays through the award pop-up, which credits and saves before this returns.
void GiveAward(AwardType type, int amount = 0, int picture = 0);

// Asks for a rewarded video at the open screen's position. A failure shows a tip on `screen` and then runs
// `onFailure`. An answer that comes when `screen` has closed runs nothing.
void WatchVideo(engine::Component& screen, std::function<void()> onWatched,
                std::function<void()> onFailure = {});
void WatchVideoAt(int position, engine::Component& screen, std::function<void()> onWatched,
                  std::function<void()> onFailure = {});

// A bubble near the top of `screen`, which fades by itself.
engine::Object& ShowTip(engine::Object& screen, const std::string& text);

}  // namespace data
