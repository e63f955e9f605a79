// What a crate holds and what a pick-up gives.
#pragma once

namespace battle {

enum class SceneItemType { None, Gold, Hp, PigHead, Dog };

}  // namespace battle
