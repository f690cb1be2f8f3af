/*
 * Hands the fuzzer's bytes to the one target that FUZZ_TARGET names at build time.
 */
#include "fuzz/targets.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzTarget target = fuzzTargets().at(FUZZ_TARGET);
    target({reinterpret_cast<const char*>(data), size});
    return 0;
}
