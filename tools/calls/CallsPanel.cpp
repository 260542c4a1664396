/*
 * Builds a pane that lists a frame's GL calls line by line and puts an editor in place of each
 * argument that may change. Show takes a listing and hands it to Rebuild, or parks it while a
 * number field is in use until TakePending can show it. Editors copy the edits held here, change
 * one value and pass the copy to Request, which stores it and emits it; the owner draws and comes
 * back with a new listing. Rows, calls and editors are tied together by index tables that Rebuild
 * renews together, so they must not be changed apart.
 */
#include "CallsPanel.h"

#include "LabRules.h"
#include "NumberField.h"
#include "OverlayStyle.h"

#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QAbstractItemView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string_view>

namespace kalv {
namespace {

const QColor kHighlight(255, 214, 90);
const QColor kCarried(Qt::gray);
// The marker and the step's column before each call (FrameCallsText's).
constexpr int kPrefix = 6;
// The depth buffer's choices, in the list's order; 0: the window's own.
constexpr int kDepthBitsChoices[] = {0, 16, 24, 32};

// Plain text keeps a label from reading characters of the listing such as "<" as rich text.
QLabel* Piece(const QString& text, QWidget* row)
{
    auto* label = new QLabel(text, row);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Tells the panel when an editor gains the focus or the pointer.
class FocusWatch : public QObject {
public:
    // The watched editor is also the parent, so the filter and its callback go when the editor is
    // deleted.
    FocusWatch(QObject* parent, std::function<void()> entered) : QObject(parent), entered_(std::move(entered)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::Enter)
            entered_();
        // The event is only observed: the base class returns false, so the editor still receives
        // it.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> entered_;
};

}  // namespace

// Sets up widgets and signals without any wording; Retranslate at the end fills in the texts, so a
// change of language runs the same path. The panel starts hidden and appears with the first Show.
CallsPanel::CallsPanel(QWidget* parent)
    : ScrollingPanel(parent), title_(new QLabel(this)), list_(new QListWidget(this)), help_(new QLabel(this)),
      add_(new QToolButton(this)), reset_(new QPushButton(this)), sceneLabel_(new QLabel(this)),
      scene_(new QComboBox(this)), bitsLabel_(new QLabel(this)), bits_(new QComboBox(this))
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* column = new QVBoxLayout(Content());
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(4);
    MakeBold(title_);
    column->addWidget(title_);
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    // Room for 56 characters by 24 lines, measured in the fixed font, which therefore has to be
    // set first.
    list_->setMinimumSize(QSize(list_->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 56,
                                list_->fontMetrics().height() * 24));
    column->addWidget(list_, 1);
    help_->setWordWrap(true);
    help_->setTextFormat(Qt::PlainText);
    column->addWidget(help_);
    auto* buttons = new QHBoxLayout;
    add_->setPopupMode(QToolButton::InstantPopup);
    add_->setMenu(new QMenu(add_));
    buttons->addWidget(add_);
    buttons->addStretch();
    buttons->addWidget(reset_);
    column->addLayout(buttons);
    auto* lab = new QHBoxLayout;
    sceneLabel_->setBuddy(scene_);
    bitsLabel_->setBuddy(bits_);
    // Empty entries hold the places, since Retranslate sets texts by index and needs the items to
    // exist.
    scene_->addItems({QString(), QString()});
    for (int i = 0; i < static_cast<int>(std::size(kDepthBitsChoices)); ++i)
        bits_->addItem(QString());
    lab->addWidget(sceneLabel_);
    lab->addWidget(scene_);
    lab->addStretch();
    lab->addWidget(bitsLabel_);
    lab->addWidget(bits_);
    column->addLayout(lab);
    connect(scene_, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { emit labSceneRequested(index == 1); });
    // The index goes straight into kDepthBitsChoices, so the box must keep the table's order:
    // index 2 requests 24 bits.
    connect(bits_, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { emit depthBitsRequested(kDepthBitsChoices[index]); });
    // Filled at each opening, so that the entries' enabled state follows the edits held at that
    // moment.
    connect(add_->menu(), &QMenu::aboutToShow, this, &CallsPanel::FillAddMenu);
    connect(reset_, &QPushButton::clicked, this, &CallsPanel::resetRequested);
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int row = list_->row(item);
        // Rows of the carried state map to -1 and do nothing when clicked; of the calls, only
        // those that draw choose a step.
        const int call = row >= 0 && row < static_cast<int>(callOfRow_.size()) ? callOfRow_[row] : -1;
        if (call >= 0 && listing_.calls[static_cast<std::size_t>(call)].draws)
            emit stepChosen(listing_.calls[static_cast<std::size_t>(call)].step);
    });
    Retranslate();
    hide();
}

void CallsPanel::Retranslate()
{
    list_->setAccessibleName(tr("Aufrufe des Bildes"));
    add_->setText(tr("Zustand hinzufügen"));
    reset_->setText(tr("Alles zurücksetzen"));
    sceneLabel_->setText(tr("Labor:"));
    scene_->setItemText(0, tr("Beispiel"));
    scene_->setItemText(1, tr("Z-Fighting-Szene"));
    bitsLabel_->setText(tr("Tiefenpuffer:"));
    bits_->setItemText(0, tr("des Fensters"));
    for (int i = 1; i < static_cast<int>(std::size(kDepthBitsChoices)); ++i)
        bits_->setItemText(i, tr("%1 Bit").arg(kDepthBitsChoices[i]));
    // A screen reader names the choices and their lists, which the labels do not reach.
    for (auto [box, name] : {std::pair{scene_, tr("Szene des Labors")}, std::pair{bits_, tr("Tiefenpuffer des Bildes")}}) {
        box->setAccessibleName(name);
        box->view()->setAccessibleName(name);
    }
    // Passing the flag already held changes no state but writes the title, accessible name and
    // window title anew in the current language.
    SetOutdated(outdated_);
    // A reason for refusing a number stays on show; the general hint replaces only an empty line
    // or an argument's help.
    if (help_->text().isEmpty() || !help_->property("fault").toBool())
        help_->setText(tr("Zahlen ziehen (Umschalt: fein) oder eintippen, Namen anklicken"));
}

void CallsPanel::SetOutdated(bool outdated)
{
    outdated_ = outdated;
    const QString title = tr("GL-Aufrufe");
    title_->setText(outdated ? tr("%1 – veraltet").arg(title) : title);
    setAccessibleName(title_->text());
    setWindowTitle(title_->text());  // the pane's title follows
    // Greyed while not of the picture on screen, but not under a drag or a
    // typed number, which go on.
    list_->setEnabled(!outdated || Busy());
}

void CallsPanel::ShowLabScene(bool zFight)
{
    scene_->setCurrentIndex(zFight ? 1 : 0);  // activated comes from the user alone
}

void CallsPanel::ShowDepthBits(int bits)
{
    const auto* at = std::find(std::begin(kDepthBitsChoices), std::end(kDepthBitsChoices), bits);
    // The offset in the table is the box's index: 24 is found at offset 2. A depth that is not in
    // the table falls back to entry 0, the window's own.
    bits_->setCurrentIndex(at == std::end(kDepthBitsChoices) ? 0 : static_cast<int>(at - std::begin(kDepthBitsChoices)));
}

void CallsPanel::Withdraw()
{
    visibility_(this, false);
}

void CallsPanel::SetEdits(const FrameEdits& edits)
{
    edits_ = edits;
    // Resetting is offered only while there is something to reset. Request does not touch the
    // button, so it follows when the owner answers with SetEdits.
    reset_->setEnabled(edits.Any());
}

// The panel is made visible even if the listing has to wait. Only the latest waiting listing is
// kept, since emplace replaces an earlier one.
void CallsPanel::Show(const FrameCallList& list, std::optional<int> step)
{
    visibility_(this, true);
    if (Busy()) {
        pending_.emplace(list, step);
        return;
    }
    listing_ = list;
    step_ = step;
    Rebuild();
}

// Rebuilding deletes the editors, so this guards a field that is focused or being dragged. Choice
// buttons do not count, as a click on them is over at once.
bool CallsPanel::Busy() const
{
    for (const auto& editors : editors_)
        for (const auto& [argument, editor] : editors)
            if (auto* field = qobject_cast<NumberField*>(editor); field && (field->hasFocus() || field->Dragging()))
                return true;
    return false;
}

void CallsPanel::TakePending()
{
    if (!pending_ || Busy())
        return;
    // The waiting pair is moved out and cleared before Show, which may itself park a listing in
    // pending_ again.
    auto [list, step] = std::move(*pending_);
    pending_.reset();
    Show(list, step);
}

// Replaces all rows and the tables that go with them. The editors belong to the list's rows, so
// the pointers in editors_ hold only until the next call.
void CallsPanel::Rebuild()
{
    list_->clear();
    callOfRow_.clear();
    editors_.assign(listing_.calls.size(), {});
    const QStringList lines =
        QString::fromStdString(FrameCallsText(listing_, step_)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The text has a heading, then one line per carried state, then one per call. With 3 carried
    // states head is 4, so row 4 is call 0 and row 6 is call 2. A change to that layout in
    // FrameCallsText has to be matched here.
    const int head = 1 + static_cast<int>(listing_.carried.size());
    int first = -1;
    for (int row = 0; row < lines.size(); ++row) {
        auto* item = new QListWidgetItem(lines[row], list_);
        // Editable rows lose their item text below, so the full line is kept here for Lines to
        // return.
        item->setData(Qt::UserRole, lines[row]);
        const int call = row < head ? -1 : row - head;
        callOfRow_.push_back(call);
        if (call < 0) {
            item->setForeground(kCarried);
            continue;
        }
        const CallRecord& record = listing_.calls[static_cast<std::size_t>(call)];
        if (step_ && record.step == *step_) {
            item->setBackground(kHighlight);
            // The first highlighted row is remembered so that the list can be scrolled to where
            // the step begins.
            if (first < 0)
                first = row;
        }
        if (record.edited || record.added) {
            QFont bold = list_->font();
            bold.setBold(true);
            item->setFont(bold);
        }
        if (!EditableArgs(record).empty()) {
            QWidget* widget = EditableRow(record, call, lines[row]);
            // The widget draws the whole line itself; text left in the item would lie beneath it.
            // The size hint gives the row the widget's height, and setItemWidget hands the widget
            // to the list.
            item->setText(QString());
            item->setSizeHint(widget->sizeHint());
            list_->setItemWidget(item, widget);
        }
    }
    if (first >= 0)
        list_->scrollToItem(list_->item(first), QAbstractItemView::PositionAtTop);
}

// Rebuilds one line as labels with editors between them. The call must have at least one editable
// argument, which Rebuild checks, because args.front() is read without a test.
QWidget* CallsPanel::EditableRow(const CallRecord& call, int index, const QString& line)
{
    auto* row = new QWidget;
    // The widget covers its item, so the background, highlight and bold type have to be set on it
    // again.
    row->setAutoFillBackground(true);
    QPalette palette = row->palette();
    if (step_ && call.step == *step_)
        palette.setColor(QPalette::Window, kHighlight);
    row->setPalette(palette);
    if (call.edited || call.added) {
        QFont bold = list_->font();
        bold.setBold(true);
        row->setFont(bold);
    }
    auto* pieces = new QHBoxLayout(row);
    // Where the list starts an item's text, so that the row lines up with the others.
    pieces->setContentsMargins(list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1, 0, 0, 0);
    pieces->setSpacing(0);
    const QString function = QString::fromLatin1(call.function);
    const QString text = QString::fromStdString(CallText(call));
    // Keeps what the line holds after the call's own text. If CallText gives 21 characters, the
    // rest starts at column 27, after the prefix of 6.
    const QString tail = QStringLiteral(");") + line.mid(kPrefix + text.size());
    const std::vector<EditableArg> args = EditableArgs(call);
    // For culling the function name is the thing that changes, so the button stands in its place
    // and the argument stays plain text. It is filed under argument 0 for Editor to find.
    if (args.front().value == EditedValue::Cull) {
        pieces->addWidget(Piece(line.left(kPrefix), row));
        editors_[static_cast<std::size_t>(index)].emplace_back(0, ChoiceEditor(call, args.front(), row, function));
        pieces->addWidget(editors_[static_cast<std::size_t>(index)].back().second);
        pieces->addWidget(Piece(QStringLiteral("(GL_CULL_FACE") + tail, row));
    } else {
        // Fixed text gathers in pending until an editor interrupts it. For f(a, b) with both
        // arguments editable the pieces are "f(", editor, ", ", editor and then the tail alone.
        QString pending = line.left(kPrefix) + function + QLatin1Char('(');
        for (int i = 0; i < call.count; ++i) {
            if (i > 0)
                pending += QStringLiteral(", ");
            const auto arg = std::find_if(args.begin(), args.end(), [i](const EditableArg& a) { return a.index == i; });
            if (arg == args.end()) {
                pending += ArgText(call, i);
                continue;
            }
            pieces->addWidget(Piece(pending, row));
            pending.clear();
            QWidget* editor = IsNumber(arg->value) ? NumberEditor(call, *arg, row)
                                                   : ChoiceEditor(call, *arg, row, ArgText(call, i));
            editors_[static_cast<std::size_t>(index)].emplace_back(i, editor);
            pieces->addWidget(editor);
        }
        pieces->addWidget(Piece(pending + tail, row));
    }
    pieces->addStretch();
    return row;
}

// Makes a field that can be typed in or dragged. Its handlers keep a copy of the call, from which
// the rules and the partner value (the other plane or bound) are read.
QWidget* CallsPanel::NumberEditor(const CallRecord& call, const EditableArg& arg, QWidget* row)
{
    const QString shown = ArgText(call, arg.index);
    auto* field = new NumberField(shown, row);
    ExplainOnFocus(field, arg.value);
    const double start = call.values[static_cast<std::size_t>(arg.index)];
    connect(field, &QLineEdit::editingFinished, this, [this, field, call, arg, shown] {
        // Leaving a field unchanged requests nothing, but a listing may have been waiting for the
        // focus to go.
        if (field->text() == shown)
            return TakePending();
        if (const std::optional<QString> fault = NumberFault(arg.value, field->text(), call)) {
            // Refused where it was typed: the old value stays, the reason shows.
            help_->setText(*fault);
            help_->setProperty("fault", true);
            // With the old text back, a later loss of focus counts as unchanged and does not raise
            // the same fault again.
            field->setText(shown);
            return;
        }
        FrameEdits edits = edits_;
        // NumberFault has accepted the text by now, which is what allows the result of LabNumber
        // to be dereferenced.
        SetNumber(edits, arg.value, *LabNumber(field->text()), call);
        // The focus has to go before TakePending, since Busy counts a focused field and would hold
        // the listing back.
        field->clearFocus();
        Request(edits);
        TakePending();
    });
    connect(field, &NumberField::dragged, this, [this, field, call, arg, start](int pixels, bool fine) {
        // Reckoned from the value the row was built with, not from the last result, so steps do
        // not add up from one signal to the next.
        const double value = Dragged(arg.value, start, pixels, fine, call);
        FrameEdits edits = edits_;
        SetNumber(edits, arg.value, value, call);
        // The field shows six significant digits, 0.123456789 as 0.123457, while the edits just
        // set took the unrounded value.
        field->setText(QString::number(value, 'g', 6));
        Request(edits);
    });
    connect(field, &NumberField::dragEnded, this, [this, field] {
        field->clearFocus();
        TakePending();
    });
    return field;
}

// Makes a button that steps to the next choice at each click, counting from the value in the
// listing it was built for.
QWidget* CallsPanel::ChoiceEditor(const CallRecord& call, const EditableArg& arg, QWidget* row, const QString& text)
{
    auto* button = new QToolButton(row);
    button->setText(text);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    ExplainOnFocus(button, arg.value);
    GLenum current = static_cast<GLenum>(call.values[static_cast<std::size_t>(arg.index)]);
    // On or off is told by the function's name, not by an argument: for glDisable current is
    // GL_FALSE, so a click asks for GL_TRUE.
    if (arg.value == EditedValue::Cull)
        current = std::string_view(call.function) == "glEnable" ? GL_TRUE : GL_FALSE;
    connect(button, &QToolButton::clicked, this, [this, arg, current] {
        FrameEdits edits = edits_;
        SetChoice(edits, arg.value, NextChoice(arg.value, current));
        Request(edits);
    });
    return button;
}

void CallsPanel::ExplainOnFocus(QWidget* editor, EditedValue value)
{
    editor->setToolTip(ArgHelp(value));
    // The help's part before its first colon serves as the short name; without a colon the whole
    // line does.
    editor->setAccessibleName(ArgHelp(value).section(QLatin1Char(':'), 0, 0));
    editor->setAccessibleDescription(ArgHelp(value));
    editor->installEventFilter(new FocusWatch(editor, [this, value] {
        // Looked up when the event comes, so it is in the language then installed. Clearing the
        // fault mark lets Retranslate replace the line again.
        help_->setText(ArgHelp(value));
        help_->setProperty("fault", false);
    }));
}

void CallsPanel::Request(const FrameEdits& edits)
{
    // Stored before the signal goes out, so that a further change starts from these edits and not
    // from older ones.
    edits_ = edits;
    emit editsRequested(edits);
}

void CallsPanel::FillAddMenu()
{
    QMenu* menu = add_->menu();
    menu->clear();
    for (const AddableState& state : AddableStates()) {
        QAction* item = menu->addAction(QString::fromLatin1(state.function));
        // A state already among the edits stays listed but cannot be added twice.
        item->setEnabled(!state.present(edits_));
        // The function pointer is copied into the handler, which runs after the loop; the edits
        // are copied only when the entry is chosen.
        connect(item, &QAction::triggered, this, [this, add = state.add] {
            FrameEdits edits = edits_;
            add(edits);
            Request(edits);
        });
    }
}

QStringList CallsPanel::Lines() const
{
    QStringList lines;
    for (int row = 0; row < list_->count(); ++row)
        lines << list_->item(row)->data(Qt::UserRole).toString();
    return lines;
}

int CallsPanel::RowOfCall(int call) const
{
    const auto at = std::find(callOfRow_.begin(), callOfRow_.end(), call);
    return at == callOfRow_.end() ? -1 : static_cast<int>(at - callOfRow_.begin());
}

std::vector<int> CallsPanel::HighlightedRows() const
{
    std::vector<int> rows;
    for (int row = 0; row < static_cast<int>(callOfRow_.size()); ++row) {
        const int call = callOfRow_[static_cast<std::size_t>(row)];
        // The same test as in Rebuild, made on the data and not on the colours; without a step no
        // row qualifies.
        if (call >= 0 && step_ && listing_.calls[static_cast<std::size_t>(call)].step == *step_)
            rows.push_back(row);
    }
    return rows;
}

// Gives none for a call out of range as well as for an argument that has no editor. The pointer
// should not be kept across a new listing.
QWidget* CallsPanel::Editor(int call, int argument) const
{
    if (call < 0 || call >= static_cast<int>(editors_.size()))
        return nullptr;
    for (const auto& [index, editor] : editors_[static_cast<std::size_t>(call)])
        if (index == argument)
            return editor;
    return nullptr;
}

}  // namespace kalv
