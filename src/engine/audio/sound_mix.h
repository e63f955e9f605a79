// How loud each sound plays against its file, as the game's mix table sets it. The engine only looks up
// names here; the table itself is the game's.
#pragma once

#include <map>
#include <set>
#include <string>

namespace engine {

struct SoundMix {
  float ceiling = 0.87f;  // the limiter's, 1 being full scale: about -1.2 dB
  float trim = 1;         // the gain of the whole mix, before the limiter
  float duckGain = 1;     // of the music while speech or a ducking sound plays
  // The music rides up with the fight: by `rideBy` dB for each dB that the effects' power, over the last
  // seconds, lies over `rideFrom` dB of full scale, and by `rideMost` dB at most. So it stays about as far
  // under a crowd as under a few enemies.
  float rideFrom = 0;
  float rideBy = 0;
  float rideMost = 0;
  float takeGain = 0;   // dB up or down at most between two plays of a sound
  float takePitch = 0;  // the same for pitch, as a fraction: 0.03 is 3% up or down
  int atOnce = 1000;    // plays of one sound, its takes counted with it, that sound together at most
  // By a clip's name or, failing that, by the name less its last "_part", then the next: "shot_3_1" is
  // found as "shot_3_1", "shot_3" or "shot".
  std::map<std::string, float> gains;
  std::set<std::string> ducking;        // names, as for `gains`, that duck the music
  std::set<std::string> steady;         // one-shots, by names as for `gains`, played as they are each time
  std::map<std::string, int> atOnceOf;  // in place of `atOnce`, by names as for `gains`

  float GainOf(const std::string& name) const;  // 1 for a name the table leaves out
  bool Ducks(const std::string& name) const;
  bool Varies(const std::string& name) const { return !Has(steady, name); }
  int AtOnce(const std::string& name) const;

  static std::string SoundOf(const std::string& take);  // "hit_stone_2" is a take of "hit_stone"

 private:
  static bool Has(const std::set<std::string>& names, const std::string& name);
};

}  // namespace engine
