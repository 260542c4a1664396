/*
 * Turns the GL state recorded with each frame step into rows of text and shows them in a grid of
 * labels. ObjectStateCells words one step, and ShowObjects writes these words into labels that
 * CellLabel creates on first use. Labels are kept between frames: rows a shorter frame does not
 * need are hidden and used again later, so rows_, not the size of labels_, tells how many objects
 * are shown.
 */
#include "ObjectStateTable.h"

#include "Decimal.h"
#include "HistoryText.h"
#include "OverlayStyle.h"
#include "StateReading.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

namespace kalv {
namespace {

// What is in force, or "aus": the function or face only matters while on.
QString WhileOn(bool on, unsigned value)
{
    return on ? EnumName(value) : QCoreApplication::translate("GLState", "aus");
}

QString OnOff(bool on)
{
    return on ? QCoreApplication::translate("GLState", "an") : QCoreApplication::translate("GLState", "aus");
}

QString Short(double v, const QLocale& locale)
{
    // QString::number writes a point whatever the locale, so it is replaced here. Six significant
    // digits without trailing zeros: 1.5 becomes "1,5" with a decimal comma, and 2.0 becomes "2".
    return QString::number(v, 'g', 6).replace(QLatin1Char('.'), locale.decimalPoint());
}

}  // namespace

QStringList ObjectStateHeads()
{
    return {QCoreApplication::translate("GLState", "Objekt"), QCoreApplication::translate("GLState", "Tiefentest"),
            QCoreApplication::translate("GLState", "Culling"), QCoreApplication::translate("GLState", "Vorderseite"),
            QCoreApplication::translate("GLState", "Löschwert"), QCoreApplication::translate("GLState", "Tiefe schreiben"),
            QCoreApplication::translate("GLState", "Versatz")};
}

QStringList ObjectStateCells(const FrameStep& step, const QLocale& locale)
{
    const GLStateReadout& gl = step.state;
    // The order must match ObjectStateHeads, as the two lists meet only by column number. The
    // semicolon keeps the offset's numbers apart from decimal commas, as in "(1,5; 2)".
    return {ObjectName(step.object), WhileOn(gl.depthTest, gl.depthFunc), WhileOn(gl.cullFace, gl.cullFaceMode),
            EnumName(gl.frontFace), FormatDecimal(gl.clearDepth, 4, locale), OnOff(gl.depthMask),
            gl.polygonOffsetFill ? QStringLiteral("(%1; %2)").arg(Short(gl.polygonOffsetFactor, locale),
                                                                  Short(gl.polygonOffsetUnits, locale))
                                 : OnOff(false)};
}

ObjectStateTable::ObjectStateTable(QWidget* parent) : QWidget(parent), grid_(new QGridLayout(this))
{
    grid_->setContentsMargins(0, 6, 0, 0);
    grid_->setHorizontalSpacing(10);
    grid_->setVerticalSpacing(1);
    setAccessibleName(QCoreApplication::translate("GLState", "Zustand je Objekt"));
}

QLabel* ObjectStateTable::CellLabel(int row, int column)
{
    while (static_cast<int>(labels_.size()) <= row)
        labels_.emplace_back();
    std::vector<QLabel*>& cells = labels_[static_cast<std::size_t>(row)];
    // Labels are added from the left without gaps, so the size of cells is always the next free
    // grid column.
    while (static_cast<int>(cells.size()) <= column) {
        auto* label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        grid_->addWidget(label, row, static_cast<int>(cells.size()));
        cells.push_back(label);
    }
    return cells[static_cast<std::size_t>(column)];
}

void ObjectStateTable::ShowObjects(const std::vector<FrameStep>& steps, int current)
{
    // Shown with every frame while open: a label is touched only where it
    // changes, as a new text or font lays the panel out anew.
    const QStringList heads = ObjectStateHeads();
    for (int c = 0; c < heads.size(); ++c) {
        QLabel* head = CellLabel(0, c);
        // A new head label is empty and so differs: it gets its text and bold font once, then
        // again only when the language changes the words.
        if (head->text() != heads[c]) {
            head->setText(heads[c]);
            MakeBold(head);
        }
    }
    rows_ = 0;
    for (const FrameStep& step : steps) {
        if (step.index == 0)
            continue;  // the clear draws no object
        const QStringList cells = ObjectStateCells(step);
        // Counted up before use, because row 0 holds the heads: the first object lands in row 1.
        ++rows_;
        const bool marked = step.index == current;
        for (int c = 0; c < cells.size(); ++c) {
            QLabel* cell = CellLabel(rows_, c);
            if (cell->text() != cells[c])
                cell->setText(cells[c]);
            // isHidden asks for the label's own flag. isVisible would also be false while the
            // whole table is folded away.
            if (cell->isHidden())
                cell->setVisible(true);
            if (cell->font().bold() != marked) {
                QFont font;  // the weight alone: the size follows the panel's
                font.setBold(marked);
                cell->setFont(font);
            }
        }
    }
    // Starts behind the last row in use; the + 1 accounts for the heads.
    for (std::size_t r = static_cast<std::size_t>(rows_) + 1; r < labels_.size(); ++r)
        for (QLabel* cell : labels_[r])
            if (!cell->isHidden())
                cell->setVisible(false);
}

QString ObjectStateTable::Cell(int row, int column) const
{
    // Rows above rows_ may still hold the text of an earlier, longer frame, so they read as empty.
    if (row < 0 || row > rows_ || static_cast<std::size_t>(row) >= labels_.size())
        return {};
    const std::vector<QLabel*>& cells = labels_[static_cast<std::size_t>(row)];
    return column >= 0 && static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)]->text()
                                                                            : QString();
}

}  // namespace kalv
