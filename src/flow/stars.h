#pragma once

class Object;

constexpr int mostStars = 3;

inline const char* starPicture(bool earned) {
    return earned ? "star-full.png" : "star-empty.png";
}

/// Fills the first `stars` of the pictures "star-1" to "star-3" below `parent`, as far as they exist.
void showStars(const Object& parent, int stars);

/// The rule of most levels: three stars without a mistake, two with one, and one below the limit.
int starsForMistakes(int mistakes, int limit);
