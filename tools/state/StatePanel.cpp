/*
 * Shows the GL state as name and value lines, with a fold-out table of the objects below.
 * ShowLines fills the labels, hands the values to highlight_ and calls Repaint, which colours the
 * changed ones and sets fade_ to call it again when the next mark runs out. So marks vanish on
 * time even if no further frame comes. wanted_ remembers whether the panel has been asked for, and
 * showing or withdrawing it goes through the visibility_ callback.
 */
#include "StatePanel.h"

#include "HistoryText.h"
#include "ObjectStateTable.h"
#include "OverlayStyle.h"

#include <QGridLayout>
#include <QLabel>
#include <QHBoxLayout>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kalv {
namespace {

const QColor kHighlight(255, 214, 90);

}  // namespace

StatePanel::StatePanel(QWidget* parent, ChangeHighlight::Clock::duration hold)
    : ScrollingPanel(parent), highlight_(hold), moment_(new QLabel(this)), objectsButton_(new QToolButton(this)),
      lines_(new QGridLayout),
      objects_(new ObjectStateTable(this)), fade_(new QTimer(this))
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAccessibleName(tr("GL-Zustand"));
    auto* column = new QVBoxLayout(Content());
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(2);
    MakeBold(moment_);
    auto* head = new QHBoxLayout;
    head->addWidget(moment_);
    head->addStretch();
    head->addWidget(objectsButton_);
    column->addLayout(head);
    column->addLayout(lines_);
    column->addWidget(objects_);
    objectsButton_->setCheckable(true);
    objectsButton_->setAutoRaise(true);
    objectsButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    objectsButton_->setArrowType(Qt::RightArrow);
    objectsButton_->setText(tr("Je Objekt"));
    objects_->hide();
    connect(objectsButton_, &QToolButton::toggled, this, [this](bool open) {
        objectsButton_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        objects_->setVisible(open);
        // The table's rows have just appeared or gone, so the panel's size is fitted anew.
        FitToContent(this);
    });
    lines_->setHorizontalSpacing(12);
    lines_->setVerticalSpacing(1);
    SetMoment(nullptr);
    fade_->setSingleShot(true);
    connect(fade_, &QTimer::timeout, this, &StatePanel::Repaint);
    // Starts hidden, in step with wanted_ being false; the first ShowLines brings it up.
    hide();
}

void StatePanel::ShowLines(const std::vector<StateLine>& lines)
{
    QGridLayout* grid = lines_;
    // Labels are only ever added, and names_ and values_ grow together, so one index serves both.
    while (names_.size() < lines.size()) {
        const int row = static_cast<int>(names_.size());
        names_.push_back(new QLabel(this));
        auto* value = new QLabel(this);
        // Without this the label would not paint its Window colour, which Repaint uses for the
        // highlight.
        value->setAutoFillBackground(true);
        values_.push_back(value);
        grid->addWidget(names_.back(), row, 0);
        grid->addWidget(value, row, 1);
    }
    std::vector<QString> texts;
    // Names change only with the language, which words the values anew
    // ("an" becomes "on", 0,98 becomes 0.98) while no GL state changed.
    bool renamed = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (names_[i]->text() != lines[i].name) {
            // A label just created has an empty name. Filling it is no change of language, so the
            // first reading goes to Update.
            renamed = renamed || !names_[i]->text().isEmpty();
            names_[i]->setText(lines[i].name);
        }
        if (values_[i]->text() != lines[i].value)
            values_[i]->setText(lines[i].value);
        texts.push_back(lines[i].value);
    }
    if (renamed)
        highlight_.Rebase(texts);
    else
        highlight_.Update(texts, ChangeHighlight::Clock::now());
    Repaint();
    // Runs only on the first call after construction or Withdraw, so later frames neither resize
    // nor raise the panel.
    if (!wanted_) {
        wanted_ = true;
        FitToContent(this);
        visibility_(this, true);
        raise();
    }
}

void StatePanel::SetMoment(const FrameStep* step)
{
    const QString text = !step ? tr("nach dem Bild")
                       : step->index == 0 ? tr("während: Löschen")
                                          : tr("während: %1").arg(ObjectName(step->object));
    if (moment_->text() != text)
        moment_->setText(text);
}

void StatePanel::ShowObjects(const std::vector<FrameStep>& steps, int current)
{
    objects_->ShowObjects(steps, current);  // rows come and go: the panel follows its content
}

QString StatePanel::Moment() const
{
    return moment_->text();
}

void StatePanel::Withdraw()
{
    // Cleared so that the next ShowLines takes its showing branch again.
    wanted_ = false;
    visibility_(this, false);
}

void StatePanel::Restart()
{
    highlight_.Reset();
    // Takes the highlight off the labels at once and, as no mark is left, stops the timer.
    Repaint();
}

QString StatePanel::Name(int line) const
{
    // at() throws for a line that does not exist; a negative one becomes a huge index and throws
    // too.
    return names_.at(static_cast<std::size_t>(line))->text();
}

QString StatePanel::Value(int line) const
{
    return values_.at(static_cast<std::size_t>(line))->text();
}

bool StatePanel::IsHighlighted(int line) const
{
    // What the panel shows, not what it should show.
    return values_.at(static_cast<std::size_t>(line))->palette().color(QPalette::Window) == kHighlight;
}

void StatePanel::Repaint()
{
    const auto now = ChangeHighlight::Clock::now();
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const bool on = highlight_.Highlighted(i, now);
        QPalette palette = values_[i]->palette();
        const QColor wanted = on ? kHighlight : this->palette().color(QPalette::Window);
        // The palette is set only where the colour differs, so labels that keep theirs are left
        // alone.
        if (palette.color(QPalette::Window) != wanted) {
            palette.setColor(QPalette::Window, wanted);
            values_[i]->setPalette(palette);
        }
    }
    if (const auto next = highlight_.NextFade(now)) {
        // The cast drops fractions of a millisecond, so one is added to avoid asking for a wake-up
        // before the fade: 1999.6 ms becomes 1999, then 2000. Should the timer still fire early,
        // Repaint finds the mark in force and starts it again.
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(*next - now).count() + 1;
        fade_->start(static_cast<int>(wait));
    } else {
        fade_->stop();
    }
}

}  // namespace kalv
