#pragma once

#include "engine/scene/ref.h"

class Interface;
class ProgressBar;

/// The mistakes of a level that is rated by them. It keeps the HUD's gauge, and a bar of the lives
/// that are left, in step with the count.
class MistakeCounter {
public:
    /// Shows `limit` lives, with the star marks at one and two mistakes. The bar may be empty.
    void begin(int limit, Ref<Interface> hud, Ref<ProgressBar> livesBar = {});
    /// A negative number forgives mistakes. The count stays between 0 and the limit.
    void add(int mistakes = 1);

    int count() const { return made; }
    bool isUsedUp() const { return made >= most; }
    /// Three without a mistake, two with one, and one below the limit.
    int stars() const;

private:
    int made = 0;
    int most = 1;
    Ref<Interface> gauge;
    Ref<ProgressBar> lives;
};
