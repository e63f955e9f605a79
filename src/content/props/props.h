// The templates of the things in a level that react to shots, and of the alarm bomb.
#pragma once

namespace content {

void RegisterProps();

}  // namespace content
