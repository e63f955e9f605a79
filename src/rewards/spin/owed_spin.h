// The outcome of a paid spin, kept in the save from the step that pays for it to the step that shows it,
// so that a game ended in mid-spin still pays out, the next time the spin panel is open.
#pragma once

#include <optional>

namespace rewards {

class OwedSpin {
 public:
  explicit constexpr OwedSpin(const char* key) : key(key) {}

  void Owe(int outcome) const;      // saved with this step's payment
  std::optional<int> Take() const;  // and forgets it; any stored value, the caller checks it

 private:
  const char* key;
};

}  // namespace rewards
