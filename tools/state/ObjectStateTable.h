#pragma once
// The state each drawn object met, one row per object: the depth function
// (or "aus"), the face culled (or "aus"), the front face's winding, the
// clear value in force, whether depth is written and the polygon offset
// (factor; units, or "aus") - so an object drawn with other state than the frame
// ends with (6.4's culled right cube) shows at a glance.

#include "FrameSteps.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class QGridLayout;
class QLabel;

namespace kalv {

// The table's column heads and one object's cells, in that order.
QStringList ObjectStateHeads();
QStringList ObjectStateCells(const FrameStep& step, const QLocale& locale = QLocale());

class ObjectStateTable : public QWidget {
    Q_OBJECT
public:
    explicit ObjectStateTable(QWidget* parent);

    // steps: as ListFrameSteps gives them (the clear first, which has no row);
    // current: the step shown while stepping, whose row stands out; 0: none.
    void ShowObjects(const std::vector<FrameStep>& steps, int current);
    int RowCount() const { return rows_; }
    QString Cell(int row, int column) const;

private:
    QLabel* CellLabel(int row, int column);

    QGridLayout* grid_;
    std::vector<std::vector<QLabel*>> labels_;  // [row][column]; row 0: the heads
    int rows_ = 0;
};

}  // namespace kalv
