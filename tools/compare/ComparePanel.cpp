/*
 * Lays out the comparison pane and fills its labels with text that CompareTool has already worked
 * out; it compares nothing itself. A click on a layout button goes out as layoutChosen, and the
 * tool answers through SetLayout. The Show methods each replace only some of the labels, so what
 * one leaves alone stays from the call before. Those that change text end with FitToContent, as
 * does opening or closing the list of objects.
 */
#include "ComparePanel.h"

#include "HistoryText.h"
#include "OverlayStyle.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kalv {
namespace {

// One line for each difference, such as "name: 1 | 2", or a single word when there is none. The
// three values go into one arg call because chained calls would also replace a "%2" that stands
// inside a name or value.
QString Lines(const std::vector<ValueDifference>& list)
{
    QStringList lines;
    for (const ValueDifference& d : list)
        lines << QStringLiteral("%1: %2 | %3").arg(d.name, d.a, d.b);
    return lines.isEmpty() ? ComparePanel::tr("gleich") : lines.join(QLatin1Char('\n'));
}

}  // namespace

ComparePanel::ComparePanel(QWidget* parent)
    : ScrollingPanel(parent), layouts_(new QButtonGroup(this)), side_(new QRadioButton(this)),
      wipe_(new QRadioButton(this)), diff_(new QRadioButton(this)), keep_(new QPushButton(this)),
      inputsHead_(new QLabel(this)), inputs_(new QLabel(this)), stateHead_(new QLabel(this)), state_(new QLabel(this)),
      objectsButton_(new QToolButton(this)), objects_(new QLabel(this)), historyA_(new QLabel(this)),
      historyB_(new QLabel(this))
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    // Installed on Content(), the layout takes over the widgets added to it: they were created as
    // children of the pane but become children of the content widget.
    auto* column = new QVBoxLayout(Content());
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(3);
    auto* choice = new QHBoxLayout;
    for (QRadioButton* button : {side_, wipe_, diff_})
        choice->addWidget(button);
    choice->addStretch();
    column->addLayout(choice);
    // The ids are the enum's own values; idClicked, Layout and SetLayout cast between the two
    // without a table.
    layouts_->addButton(side_, static_cast<int>(CompareLayout::Side));
    layouts_->addButton(wipe_, static_cast<int>(CompareLayout::Wipe));
    layouts_->addButton(diff_, static_cast<int>(CompareLayout::Diff));
    // Checked from the start, and the group is exclusive, so checkedId() finds a button and does
    // not give -1.
    side_->setChecked(true);
    connect(layouts_, &QButtonGroup::idClicked, this,
            [this](int id) { emit layoutChosen(static_cast<CompareLayout>(id)); });
    column->addWidget(keep_);
    MakeBold(inputsHead_);
    MakeBold(stateHead_);
    column->addWidget(inputsHead_);
    column->addWidget(inputs_);
    column->addWidget(stateHead_);
    column->addWidget(state_);
    objectsButton_->setCheckable(true);
    objectsButton_->setAutoRaise(true);
    objectsButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    objectsButton_->setArrowType(Qt::RightArrow);
    column->addWidget(objectsButton_);
    column->addWidget(objects_);
    objects_->hide();
    // Opening only reveals the label. Its text comes from the tool, which listens to the same
    // button and lists the objects while it is open.
    connect(objectsButton_, &QToolButton::toggled, this, [this](bool open) {
        objectsButton_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        objects_->setVisible(open);
        FitToContent(this);
    });
    auto* histories = new QHBoxLayout;
    for (QLabel* history : {historyA_, historyB_}) {
        history->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        history->hide();
        histories->addWidget(history);
    }
    column->addLayout(histories);
    // Fixed captions first, then the opening message, so that the size is fitted with all of them
    // in place. Retranslate sets captions only: text from the Show methods stays in the old
    // language until the next of those calls.
    Retranslate();
    ShowNothingKept();
    hide();
}

void ComparePanel::Retranslate()
{
    setAccessibleName(tr("Vergleichen"));
    side_->setText(tr("Nebeneinander"));
    wipe_->setText(tr("Wischen"));
    diff_->setText(tr("Unterschied"));
    keep_->setText(tr("Als Vergleich festhalten"));
    inputsHead_->setText(tr("Eingaben (A | B)"));
    stateHead_->setText(tr("GL-Zustand nach dem Bild (A | B)"));
    objectsButton_->setText(tr("Je Objekt"));
}

CompareLayout ComparePanel::Layout() const
{
    return static_cast<CompareLayout>(layouts_->checkedId());
}

void ComparePanel::SetLayout(CompareLayout layout)
{
    // setChecked does not emit idClicked, which comes from clicks alone. CompareTool::SetLayout
    // can therefore call this while handling layoutChosen without starting a loop.
    layouts_->button(static_cast<int>(layout))->setChecked(true);
}

bool ComparePanel::ObjectsOpen() const
{
    return objectsButton_->isChecked();
}

void ComparePanel::ShowNothingKept()
{
    inputs_->setText(tr("Noch kein Bild B: „Als Vergleich festhalten“ hält das Bild auf dem Schirm als B fest."));
    // Wrapping stays on for the texts that later replace this one.
    inputs_->setWordWrap(true);
    state_->clear();
    objects_->clear();
    historyA_->hide();
    historyB_->hide();
    FitToContent(this);
}

void ComparePanel::ShowDifferences(const std::vector<ValueDifference>& inputs,
                                   const std::vector<ValueDifference>& state, const QStringList& objects,
                                   long long differingPixels)
{
    QString inputText = Lines(inputs);
    // A negative number means that no pixels were counted, as CompareTool passes outside Diff; 0
    // is a real result and gets its line.
    if (differingPixels >= 0)
        inputText += QLatin1Char('\n') + tr("%1 Pixel verschieden").arg(differingPixels);
    inputs_->setText(inputText);
    state_->setText(Lines(state));
    objects_->setText(objects.isEmpty() ? tr("gleich") : objects.join(QLatin1Char('\n')));
    FitToContent(this);
}

void ComparePanel::ShowHistories(const PixelHistory& a, const PixelHistory& b)
{
    // The frame's letter is the first line of the text, so HistoryText returns it too.
    const auto text = [](const PixelHistory& history, const QString& name) {
        return name + QLatin1Char('\n') + DescribeHistory(history).join(QLatin1Char('\n'));
    };
    historyA_->setText(text(a, QStringLiteral("A")));
    historyB_->setText(text(b, QStringLiteral("B")));
    // Both stay visible through later ShowDifferences calls, until ShowNothingKept hides them.
    historyA_->show();
    historyB_->show();
    FitToContent(this);
}

void ComparePanel::ShowFailure(const QString& why)
{
    inputs_->setText(why);
    state_->clear();
    FitToContent(this);
}

QString ComparePanel::StateText() const
{
    return state_->text();
}

QString ComparePanel::ObjectsText() const
{
    return objects_->text();
}

QString ComparePanel::HistoryText(bool ofB) const
{
    return (ofB ? historyB_ : historyA_)->text();
}

}  // namespace kalv
