// SPDX-License-Identifier: MIT
#include "graphs/curves.h"

namespace nash2x2 {

namespace {

constexpr CurvePoint P(End p, End q)
{
    return {p, q};
}
constexpr End O = End::Zero;
constexpr End R = End::Root;
constexpr End I = End::One;

// The row or column of a sign in the curve tables; any value maps to its
// sign, so no index can leave a table.
std::size_t SignIndex(int value)
{
    return value < 0 ? 0 : (value == 0 ? 1 : 2);
}

} // namespace

std::vector<CurvePoint> PlayerOneCurve(int a, int c)
{
    // S11 where f1(q) = q a - (1 - q) c > 0, S12 where it is < 0.
    static const std::vector<CurvePoint> curves[3][3] = {
        // a < 0: c < 0, c = 0, c > 0
        {{P(I, O), P(I, R), P(O, R), P(O, I)}, {P(I, O), P(O, O), P(O, I)}, {P(O, O), P(O, I)}},
        // a = 0
        {{P(I, O), P(I, I), P(O, I)}, {P(O, O), P(I, O), P(I, I), P(O, I), P(O, O)}, {P(O, O), P(O, I), P(I, I)}},
        // a > 0
        {{P(I, O), P(I, I)}, {P(O, O), P(I, O), P(I, I)}, {P(O, O), P(O, R), P(I, R), P(I, I)}},
    };
    return curves[SignIndex(a)][SignIndex(c)];
}

std::vector<CurvePoint> PlayerTwoCurve(int e, int d)
{
    // S21 where f2(p) = p d + (1 - p) e > 0, S22 where it is < 0.
    static const std::vector<CurvePoint> curves[3][3] = {
        // e < 0: d < 0, d = 0, d > 0
        {{P(I, O), P(O, O)}, {P(O, O), P(I, O), P(I, I)}, {P(O, O), P(R, O), P(R, I), P(I, I)}},
        // e = 0
        {{P(I, O), P(O, O), P(O, I)}, {P(O, O), P(I, O), P(I, I), P(O, I), P(O, O)}, {P(I, I), P(O, I), P(O, O)}},
        // e > 0
        {{P(O, I), P(R, I), P(R, O), P(I, O)}, {P(O, I), P(I, I), P(I, O)}, {P(I, I), P(O, I)}},
    };
    return curves[SignIndex(e)][SignIndex(d)];
}

QPoint CurvePixel(const SevenPayoffs& state, CurvePoint point)
{
    const auto offset = [&state](End end, bool inP) -> int {
        switch (end) {
        case End::Zero:
            return 0;
        case End::One:
            return steps::Unit;
        case End::Root:
            break;
        }
        return inP ? 65 : static_cast<int>(QPixels(state));
    };
    return {Margin + offset(point.p, true), FrameSize - Margin - offset(point.q, false)};
}

Rational EndValue(End end, const std::optional<Rational>& root)
{
    switch (end) {
    case End::Zero:
        return 0;
    case End::One:
        return 1;
    case End::Root:
        break;
    }
    return root.value_or(Rational(0));
}

} // namespace nash2x2
