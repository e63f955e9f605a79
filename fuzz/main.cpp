// One fuzzer: libFuzzer's entry calls the target that the build names in FUZZ_TARGET.
#include <cstddef>
#include <cstdint>

#include "fuzz/targets.h"

// SDL keeps a little memory for ever from its first error on, which is made here, before the fuzzer starts
// to count what each input leaves behind.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Prepare();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FUZZ_TARGET({data, size});
  return 0;
}
