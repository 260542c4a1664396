/*
 * Formats a frame step as two lines of text and shows them in an overlay panel. StepTitle and
 * StepStateLine build the strings without needing a widget; ShowStep puts them into the labels,
 * and Title and StateLine read them back from there. ShowStep and Withdraw change visibility
 * through the visibility_ callback.
 */
#include "StepCaption.h"

#include "Decimal.h"
#include "HistoryText.h"
#include "OverlayStyle.h"
#include "StateReading.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kalv {
namespace {

QString OnWith(bool on, unsigned value)
{
    return on ? StepCaption::tr("an (%1)").arg(EnumName(value)) : StepCaption::tr("aus");
}

}  // namespace

QString StepTitle(const FrameStep& step, int lastIndex)
{
    // Index 0 is the clear, for which step.object is not looked at.
    const QString what = step.index == 0 ? StepCaption::tr("Löschen (glClear)") : ObjectName(step.object);
    return StepCaption::tr("Schritt %1 von %2: %3").arg(step.index).arg(lastIndex).arg(what);
}

QString StepStateLine(const FrameStep& step, const QLocale& locale)
{
    const GLStateReadout& gl = step.state;
    return StepCaption::tr("Tiefentest %1 · Löschwert %2 · Culling %3")
        .arg(OnWith(gl.depthTest, gl.depthFunc), FormatDecimal(gl.clearDepth, 4, locale),
             OnWith(gl.cullFace, gl.cullFaceMode));
}

StepCaption::StepCaption(QWidget* area) : QFrame(area), title_(new QLabel(this)), state_(new QLabel(this))
{
    MakeOverlay(this);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 4, 10, 4);
    column->setSpacing(1);
    MakeBold(title_);
    for (QLabel* label : {title_, state_}) {
        // Left to itself, QLabel guesses the format and may read a text as markup.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignHCenter);
        column->addWidget(label);
    }
    setAccessibleName(tr("Schritt für Schritt"));
    // An explicit hide keeps the caption down when its parent is shown later.
    hide();
}

void StepCaption::ShowStep(const FrameStep& step, int lastIndex)
{
    title_->setText(StepTitle(step, lastIndex));
    state_->setText(StepStateLine(step));
    setAccessibleDescription(title_->text() + QLatin1Char('\n') + state_->text());
    // Follows the setText calls, because the new lines may need a different size.
    FitToContent(this);
    visibility_(this, true);
    raise();
}

void StepCaption::Withdraw()
{
    visibility_(this, false);
}

QString StepCaption::Title() const
{
    return title_->text();
}

QString StepCaption::StateLine() const
{
    return state_->text();
}

}  // namespace kalv
