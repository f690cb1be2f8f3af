#pragma once

#include "files.h"

namespace baker {

struct Order {
    Path art;  ///< Holds a folder for each atlas, and the library.
    Path font; ///< A TrueType file.
    Path output;
    std::string recipe; ///< Stands for the baker itself: when it changes, everything is baked anew.
};

struct Outcome {
    std::vector<std::string> baked;  ///< The atlases that were out of date, sorted.
    std::vector<std::string> faults; ///< One for each atlas that could not be made; the others are.
};

/// Brings the output folder up to date: bakes what is new or changed, and removes what is gone.
/// A fault in the library is thrown, since no picture can do without it.
Outcome bake(const Order& order);

} // namespace baker
