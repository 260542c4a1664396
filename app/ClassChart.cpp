/*
 * Shows a class's answers question by question, as stacked bars in a scrolling dialog. ClassChart
 * builds the whole column once in its constructor and keeps pointers to the ChoiceBars, so that
 * its checkbox can pass the reveal on to them. Within ChoiceBars the geometry runs from PlotArea
 * through BarRect to BarPart and is worked out afresh from counts and font on each call, so no
 * layout has to be kept up to date.
 */
#include "ClassChart.h"

#include "HistoryText.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace kalv {
namespace {

constexpr int kBarWidth = 64;
constexpr int kBarGap = 28;
constexpr int kPlotHeight = 180;

}  // namespace

ChoiceBars::ChoiceBars(const QuestionTally& tally, QStringList labels, int right, QWidget* parent)
    : QWidget(parent), tally_(tally), labels_(std::move(labels)), right_(right)
{
    // The bars are only painted, so a screen reader finds no text in them; the description gives
    // it the same counts, such as "Bild 1: 12; Bild 2: 3".
    setAccessibleName(tr("Wahlen der Klasse"));
    QStringList told;
    for (int i = 0; i < BarCount(); ++i)
        told << tr("%1: %2").arg(labels_.value(i)).arg(tally_.Chose(i));
    setAccessibleDescription(told.join(QStringLiteral("; ")));
}

QColor ChoiceBars::Shade(Confidence confidence)
{
    switch (confidence) {
    case Confidence::Sure: return QColor(31, 78, 153);
    case Confidence::RatherSure: return QColor(84, 139, 212);
    case Confidence::Guessed: return QColor(171, 199, 235);
    }
    return Qt::gray;
}

QSize ChoiceBars::sizeHint() const
{
    // One gap stands before the first bar and one after each: three bars need 28 + 3 * 92 = 304
    // pixels. Of the three text lines one holds the count above the plot and two the label below
    // it.
    const int text = fontMetrics().height();
    return {kBarGap + BarCount() * (kBarWidth + kBarGap), kPlotHeight + 3 * text + 12};
}

QRect ChoiceBars::PlotArea() const
{
    // The plot starts one text line down because the tallest bar fills it and still needs its
    // count above.
    const int text = fontMetrics().height();
    return QRect(0, text + 4, width(), kPlotHeight);
}

int ChoiceBars::Most() const
{
    int most = 0;
    for (int i = 0; i < BarCount(); ++i)
        most = std::max(most, tally_.Chose(i));
    return most;
}

QRect ChoiceBars::BarRect(int choice) const
{
    const QRect plot = PlotArea();
    const int most = Most();
    // Scaled to this question's most chosen answer, not to the class: counts of 6 and 3 give
    // heights of 180 and 90. Without the test a question nobody answered would divide by zero.
    const int height = most > 0 ? tally_.Chose(choice) * plot.height() / most : 0;
    const int left = kBarGap + choice * (kBarWidth + kBarGap);
    // QRect's bottom() is the last row inside, so + 1 gives the edge below it.
    return QRect(left, plot.bottom() + 1 - height, kBarWidth, height);
}

QRect ChoiceBars::BarPart(int choice, Confidence confidence) const
{
    // Stacked from the bottom: sure, rather sure, guessed; the parts of one
    // bar add up to it (rounded at each boundary, not at each part).
    const QRect bar = BarRect(choice);
    const int total = tally_.Chose(choice);
    if (total == 0)
        return {};
    const auto& counts = tally_.counts.at(static_cast<std::size_t>(choice));
    int below = 0;
    // The confidence's number is its index in counts, so both must keep the same order.
    for (int c = 0; c < static_cast<int>(confidence); ++c)
        below += counts[static_cast<std::size_t>(c)];
    const int above = below + counts[static_cast<std::size_t>(confidence)];
    // With counts 2, 4 and 1 in a bar of 180 the boundaries lie at 51, 154 and 180, which makes
    // parts of 51, 103 and 26. Rounding each part by itself would give 51 + 102 + 25 = 178 and
    // leave a gap.
    const int bottom = bar.bottom() + 1 - below * bar.height() / total;
    const int top = bar.bottom() + 1 - above * bar.height() / total;
    return QRect(bar.left(), top, bar.width(), bottom - top);
}

void ChoiceBars::Reveal(bool on)
{
    revealed_ = on;
    update();
}

void ChoiceBars::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const QRect plot = PlotArea();
    painter.setPen(palette().text().color());
    painter.drawLine(plot.left(), plot.bottom() + 1, plot.right(), plot.bottom() + 1);
    const int text = fontMetrics().height();
    for (int i = 0; i < BarCount(); ++i) {
        const QRect bar = BarRect(i);
        for (int c = 0; c < kConfidenceCount; ++c)
            painter.fillRect(BarPart(i, static_cast<Confidence>(c)), Shade(static_cast<Confidence>(c)));
        // Set anew in each round, as the frame around the right answer leaves a wide green pen
        // behind.
        painter.setPen(palette().text().color());
        // The text box reaches half a gap past the bar on either side, so neighbouring boxes touch
        // without overlapping.
        painter.drawText(QRect(bar.left() - kBarGap / 2, bar.top() - text - 2, kBarWidth + kBarGap, text), Qt::AlignCenter,
                         QString::number(tally_.Chose(i)));
        QString label = labels_.value(i);
        if (revealed_ && i == right_)
            label += QStringLiteral(" ✓");
        painter.drawText(QRect(bar.left() - kBarGap / 2, plot.bottom() + 4, kBarWidth + kBarGap, 2 * text),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, label);
        if (revealed_ && i == right_) {
            painter.setPen(QPen(QColor(0, 140, 60), 3));
            // Framed over the full plot height rather than the bar's, so that a right answer
            // nobody chose is marked as well.
            painter.drawRect(QRect(bar.left() - 3, plot.top(), kBarWidth + 6, plot.height() + 2));
        }
    }
}

ClassChart::ClassChart(const Lesson& lesson, const ClassTally& tally, QWidget* parent)
    : QDialog(parent), reveal_(new QCheckBox(this))
{
    setWindowTitle(tr("Klassenergebnis: %1").arg(lesson.title));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    auto* counted = new QLabel(tr("Ergebnisdateien gezählt: %1").arg(tally.results), content);
    column->addWidget(counted);
    if (!tally.refused.isEmpty()) {
        auto* refused = new QLabel(tr("Nicht gezählt:\n%1").arg(tally.refused.join(u'\n')), content);
        refused->setWordWrap(true);
        // A label otherwise guesses whether its text is markup; as plain text a "<" is shown as it
        // stands.
        refused->setTextFormat(Qt::PlainText);
        column->addWidget(refused);
    }
    auto* legend = new QLabel(content);
    QStringList shades;
    for (int c = 0; c < kConfidenceCount; ++c)
        shades << QStringLiteral("<span style=\"color:%1\">■</span> %2")
                      .arg(ChoiceBars::Shade(static_cast<Confidence>(c)).name(),
                           ConfidenceName(static_cast<Confidence>(c)).toHtmlEscaped());
    legend->setText(shades.join(QStringLiteral("&nbsp;&nbsp; ")));
    column->addWidget(legend);
    for (const QuestionTally& question : tally.questions) {
        // Neither the page nor its question is checked: the tally must belong to this lesson, and
        // each page it names must have a question.
        const LessonQuestion& asked = *lesson.pages[static_cast<std::size_t>(question.page)].question;
        auto* heading = new QLabel(tr("Seite %1: %2").arg(question.page + 1).arg(asked.text), content);
        heading->setWordWrap(true);
        heading->setTextFormat(Qt::PlainText);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        column->addWidget(heading);
        QStringList labels;
        for (int i = 0; i < asked.ChoiceCount(); ++i)
            labels << (asked.kind == LessonQuestion::Kind::Picture ? tr("Bild %1").arg(i + 1)
                                                                   : ObjectName(asked.objects[i].toStdString()));
        auto* bars = new ChoiceBars(question, labels, asked.answer, content);
        bars_.push_back(bars);
        column->addWidget(bars, 0, Qt::AlignLeft);
        if (!question.reasons.isEmpty()) {
            // The same reason once, with how many gave it.
            QStringList told;
            // Only neighbours are joined, so equal reasons must already stand side by side: A, A,
            // B becomes "A (2×)" and "B".
            for (qsizetype i = 0; i < question.reasons.size();) {
                qsizetype same = i;
                while (same < question.reasons.size() && question.reasons[same] == question.reasons[i])
                    ++same;
                told << (same - i > 1 ? tr("%1 (%2×)").arg(question.reasons[i]).arg(same - i) : question.reasons[i]);
                i = same;
            }
            auto* reasons = new QLabel(QStringLiteral("– ") + told.join(QStringLiteral("\n– ")), content);
            reasons->setWordWrap(true);
            reasons->setTextFormat(Qt::PlainText);
            reasons->setTextInteractionFlags(Qt::TextSelectableByMouse);
            column->addWidget(reasons);
        }
    }
    column->addStretch();
    auto* scroll = new QScrollArea(this);
    // The scroll area takes ownership of content, which was made without a parent.
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    reveal_->setText(tr("Richtige Antworten zeigen"));
    connect(reveal_, &QCheckBox::toggled, this, [this](bool on) {
        for (ChoiceBars* bars : bars_)
            bars->Reveal(on);
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll);
    layout->addWidget(reveal_);
    layout->addWidget(buttons);
    resize(std::max(content->sizeHint().width() + 40, 520), 640);
}

}  // namespace kalv
