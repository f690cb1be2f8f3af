#pragma once

// One entry point for each kind of data that comes from outside. Any bytes may be passed; a broken
// promise throws. The inputs in seeds/NAME/ start the fuzzer off, and are replayed by the unit tests.

#include <map>
#include <string_view>

/// True when the bytes were accepted as data of that kind.
using FuzzTarget = bool (*)(std::string_view bytes);

const std::map<std::string_view, FuzzTarget>& fuzzTargets();
