#pragma once
// Where FormCreate puts the four control groups: computed once from the
// window's designed outer size and never moved again.

#include <QPoint>
#include <QSize>

namespace kalv {

inline constexpr QSize kDesignedWindowSize{568, 387};
inline constexpr QPoint kDesignedWindowPos{256, 238};

inline constexpr QSize kPanel1Size{201, 89};
inline constexpr QSize kPanel2Size{193, 145};
inline constexpr QSize kRadioGroup1Size{201, 105};
inline constexpr QSize kRadioGroup2Size{201, 57};

struct GroupPlacement {
    QPoint Panel1;
    QPoint Panel2;
    QPoint RadioGroup1;
    QPoint RadioGroup2;
};

// outer: the window's outer size at creation. The left column stacks Panel1,
// RadioGroup1 and RadioGroup2 with 10 px gaps, 70 px above the bottom edge.
constexpr GroupPlacement PlaceGroups(QSize outer)
{
    const int H = outer.height();
    const int W = outer.width();
    const int rg1 = kRadioGroup1Size.height(), rg2 = kRadioGroup2Size.height();
    return GroupPlacement{
        QPoint(25, H - (rg2 + 70 + 10 + rg1 + 10 + kPanel1Size.height())),
        QPoint(W - (kPanel2Size.width() + 25), H - (kPanel2Size.height() + 70)),
        QPoint(25, H - (rg2 + 70 + 10 + rg1)),
        QPoint(25, H - (rg2 + 70)),
    };
}

}  // namespace kalv
