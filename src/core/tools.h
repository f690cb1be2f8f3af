#pragma once

#include "engine/scene/object.h"

#include <string>
#include <string_view>
#include <vector>

class Tools {
public:
    static constexpr int minSecs = 60;
    static constexpr int hourSecs = 3600;
    static constexpr int daySecs = 86400;

    /// Waits `delay` seconds on the clock of the component that starts it, then acts.
    static Task IEAction(float delay, Action action);

    // Numbers as text.

    /// The two largest units of a duration, in the current language: "2д 03ч", "01:15", "45 сек".
    static std::string SecondsToString(float timeSec, bool doubleDot, bool longLabels);
    /// The same for the two fields of a clock face. More than a day goes into the first alone.
    static void SecondsToString(float timeSec, std::string& part1, std::string& part2);
    /// Cuts the fraction so that about `count` digits are left.
    static std::string FloatToString(float f, int count, std::string_view sfx);
    /// 9999, "12.3K", "1.23M".
    static std::string IntToString(int val);

    // Places. A canvas has its origin in the middle; the screen counts pixels from the bottom left.

    static Vec2 PosInCanvas(const Rect& rectTrans, Vec3 posInWorld);
    static Vec2 PosInScreen(const Rect& rectTrans, Vec2 posInCanvas);
    /// Where an object that lies below a `Canvas` shows.
    static Vec2 PosInScreen(Ref<Object> objInCanvas);
    static Vec3 PosInWorld(Ref<Object> objInCanvas);

    // The tree.

    /// Everything counts as lying below an empty handle.
    static bool HasParent(Ref<Object> obj, Ref<Object> parent);
    /// The first active object below `parent` with that tag.
    static Ref<Object> FindObjectWithTag(Ref<Object> parent, std::string_view tag);
    /// The number in a name such as "7.png", "star-2" or "star-dot-3"; -1 when there is none.
    static int getIndex(std::string_view str);
    /// Sorts by the numbers in the names, in place. Those without one come first.
    static std::vector<Ref<Object>>& SortByIndex(std::vector<Ref<Object>>& objs);

    // Addresses.

    /// A query that changes every minute, so that no cache answers with an old copy.
    static std::string DefaultURLSfx();
    static std::string getLocalSuffix();
};
