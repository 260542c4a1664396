#include "TForm1Ui.h"

#include "Animation.h"
#include "DrawingSurface.h"
#include "ExampleMenu.h"
#include "Layout.h"
#include "Render.h"
#include "Scenes.h"
#include "SpinEdit.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <tuple>

namespace kalv {
namespace {

QFont ArialPixels(int pixels)
{
    QFont font(QString::fromLatin1(kTextFace));
    font.setStyleHint(QFont::SansSerif);  // the closest sans face where Arial is missing
    font.setPixelSize(pixels);
    return font;
}

// Native so that it stays visible above the native GL window beneath it.
template <typename Widget>
Widget* Overlay(Widget* widget, QSize size, QPoint at)
{
    widget->setAttribute(Qt::WA_NativeWindow);
    widget->setAutoFillBackground(true);
    widget->setFont(ArialPixels(13));
    widget->setGeometry(QRect(at, size));
    return widget;
}

QGroupBox* RadioGroup(std::size_t items, QButtonGroup*& buttons, QWidget* parent)
{
    auto* box = new QGroupBox(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(8, 2, 8, 2);
    layout->setSpacing(0);
    buttons = new QButtonGroup(box);
    for (std::size_t i = 0; i < items; ++i) {
        auto* button = new QRadioButton(box);
        buttons->addButton(button, static_cast<int>(i));
        layout->addWidget(button);
    }
    buttons->button(0)->setChecked(true);
    return box;
}

template <typename Widget>
Widget* Child(Widget* widget, QRect geometry)
{
    widget->setGeometry(geometry);
    return widget;
}

}  // namespace

void TForm1Ui::SetupUi(QMainWindow& window, DrawingSurface* surface)
{
    window.setFont(ArialPixels(19));
    window.setGeometry(QRect(kDesignedWindowPos, kDesignedWindowSize));

    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    DrawingArea = QWidget::createWindowContainer(surface, client);
    DrawingArea->setFocusPolicy(Qt::NoFocus);
    auto* fill = new QVBoxLayout(client);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(DrawingArea);

    BuildMenu(window);
    // A window's menu bar uses the system's menu font, not the window's.
    window.menuBar()->setFont(QApplication::font(window.menuBar()));
    BuildControls(client, window);
    NameForScreenReaders();
    ChainFocusInVisualOrder(window);

    Timer1 = new QTimer(&window);
    Timer1->setInterval(100);
}

void TForm1Ui::BuildMenu(QMainWindow& window)
{
    Examples = new ExampleMenu(*window.menuBar(), window);
    Fall1bis = Examples->Submenu(0);
    Fall11bis = Examples->Submenu(1);
    Fall1 = Examples->Item(kExample61);
    Fall2 = Examples->Item(kExample62);
    Fall3 = Examples->Item(kExample63);
    Fall11 = Examples->Item(kExample64);
    Fall12 = Examples->Item(kExample65);
    Ende1 = window.menuBar()->addAction(QString());
}

void TForm1Ui::BuildControls(QWidget* client, const QMainWindow& window)
{
    // Positions from the designed outer size, before the window is ever shown.
    const GroupPlacement at = PlaceGroups(window.size());

    RadioGroup1 = Overlay(RadioGroup(kMotions.size(), RadioGroup1Items, client), kRadioGroup1Size, at.RadioGroup1);
    RadioGroup2 = Overlay(RadioGroup(2, RadioGroup2Items, client), kRadioGroup2Size, at.RadioGroup2);

    Panel1 = Overlay(new QFrame(client), kPanel1Size, at.Panel1);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    CheckBox1 = Child(new QCheckBox(Panel1), QRect(8, 8, 185, 17));
    SpinEdit1 = Child(new SpinEdit(Panel1), QRect(8, 31, 65, 26));
    SpinEdit1->SetValue(1);
    Label1 = Child(new QLabel(Panel1), QRect(80, 33, 95, 16));
    CheckBox2 = Child(new QCheckBox(Panel1), QRect(8, 64, 169, 17));
    CheckBox2->setChecked(true);

    Panel2 = Overlay(new QFrame(client), kPanel2Size, at.Panel2);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel = Child(new QLabel(Panel2), QRect(16, 16, 169, 25));
    Panel->setAlignment(Qt::AlignCenter);
    Panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Label2 = Child(new QLabel(QStringLiteral("Value1 = "), Panel2), QRect(16, 48, 56, 16));
    Wert1 = Child(new SpinEdit(Panel2), QRect(120, 48, 65, 26));
    Label3 = Child(new QLabel(QStringLiteral("Value2 ="), Panel2), QRect(16, 80, 52, 16));
    Wert2 = Child(new SpinEdit(Panel2), QRect(120, 80, 65, 26));
    Label4 = Child(new QLabel(QStringLiteral("Value3 ="), Panel2), QRect(16, 112, 52, 16));
    Wert3 = Child(new SpinEdit(Panel2), QRect(120, 112, 65, 26));

    // Raising also orders the children as a screen reader lists them: in the
    // order they lie on screen. The groups do not overlap one another.
    for (QWidget* group : ControlGroups())
        group->raise();
}

std::vector<QWidget*> TForm1Ui::ControlGroups() const
{
    return {Panel1, RadioGroup1, RadioGroup2, Panel2};
}

void TForm1Ui::NameForScreenReaders()
{
    // A label's own text names its field; where that text ends in " =" the
    // field gets the plain name, so a screen reader does not speak the sign.
    Label1->setBuddy(SpinEdit1);
    for (auto [label, field, name] : {std::tuple{Label2, Wert1, "Value1"}, std::tuple{Label3, Wert2, "Value2"},
                                      std::tuple{Label4, Wert3, "Value3"}}) {
        label->setBuddy(field);
        field->setAccessibleName(QString::fromLatin1(name));
    }
    // The names themselves come from RetranslateUi.
}

void TForm1Ui::ChainFocusInVisualOrder(QWidget& window)
{
    // Tab follows the screen: the left column from top to bottom, then the
    // values on the right. Within a radio group the arrow keys move on.
    QList<QWidget*> order{CheckBox1, SpinEdit1, CheckBox2};
    for (QButtonGroup* group : {RadioGroup1Items, RadioGroup2Items})
        for (QAbstractButton* button : group->buttons())
            order.append(button);
    order.append({Wert1, Wert2, Wert3});
    for (qsizetype i = 1; i < order.size(); ++i)
        window.setTabOrder(order[i - 1], order[i]);
}

void TForm1Ui::RetranslateUi(QMainWindow& window)
{
    window.setWindowTitle(QCoreApplication::translate("Scenes", kProgramTitle));
    Examples->Retranslate();
    Ende1->setText(tr("Ende"));

    RadioGroup1->setTitle(tr("Bewegungen"));
    for (std::size_t i = 0; i < kMotions.size(); ++i)
        RadioGroup1Items->button(static_cast<int>(i))
            ->setText(QCoreApplication::translate("Motions", kMotions[i].caption));
    RadioGroup2->setTitle(tr("Projektionsart"));
    RadioGroup2Items->button(0)->setText(tr("Perspektivprojektion"));
    RadioGroup2Items->button(1)->setText(tr("Parallelprojektion"));
    CheckBox1->setText(tr("Koordinatenachsen ein / aus"));
    Label1->setText(tr("Geschwindigkeit"));
    CheckBox2->setText(tr("Bewegung aus / ein"));
    Panel->setText(tr("Panel"));
    // Label2-4 keep their text: they name the fields Value1-3 in both languages.

    window.menuBar()->setAccessibleName(tr("Menüleiste"));
    Panel1->setAccessibleName(tr("Einstellungen"));
    Panel2->setAccessibleName(tr("Werte"));
    window.centralWidget()->setAccessibleName(tr("Arbeitsfläche"));
    DrawingArea->setAccessibleName(tr("Szene"));
}

}  // namespace kalv
