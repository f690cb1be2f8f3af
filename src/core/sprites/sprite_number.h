#pragma once

#include "core/obj_base.h"

#include <array>

/// A whole number as a row of digit pictures, centred on its object. Each digit hangs below the one
/// to its left.
class SpriteNumber2D : public ObjBase {
public:
    static constexpr const char* material = "interface";

    std::string prefix = "num-"; ///< Of the digits' frames.
    COMPONENT(SpriteNumber2D, ObjBase, prefix)

    /// A negative number shows nothing.
    void setValue(int n);
    void setPrefixName(std::string newPrefix);
    void Clear();

    /// Shows the digit `v` in place `n`, counted from the units; empty when there is no such place.
    Ref<Object> updateDigit(int n, int v);
    /// Any but the units.
    void clearDigit(int n);

    /// The widths of all digits, and the greatest height.
    Vec2 getSize() const { return sizeFrom(0); }
    /// The same without the units.
    Vec2 getOffset() const { return sizeFrom(1); }

    /// Puts the rest of a number, if there is any, to the right of a digit.
    static void hangBehind(Ref<Object> rest, Object& digit);

private:
    static constexpr int places = 50;

    Vec2 sizeFrom(int firstPlace) const;

    std::array<Ref<Object>, places> sprs;
    int currValue = -1;
};
