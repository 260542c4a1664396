#include "TForm1.h"

#include "Animation.h"
#include "DrawingSurface.h"
#include "InspectTools.h"
#include "Layout.h"
#include "SceneMenu.h"
#include "Scenes.h"
#include "SpinEdit.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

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

QGroupBox* RadioGroup(const QString& caption, const QStringList& items, QButtonGroup*& buttons, QWidget* parent)
{
    auto* box = new QGroupBox(caption, parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(8, 2, 8, 2);
    layout->setSpacing(0);
    buttons = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], box);
        buttons->addButton(button, i);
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

TForm1::TForm1(const QSurfaceFormat& contextRequest, QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Projekt KALVEROTINEN"));
    setFont(ArialPixels(19));
    setGeometry(QRect(kDesignedWindowPos, kDesignedWindowSize));

    auto* client = new QWidget(this);
    setCentralWidget(client);
    Surface_ = new DrawingSurface;
    QWidget* drawingArea = QWidget::createWindowContainer(Surface_, client);
    drawingArea->setFocusPolicy(Qt::NoFocus);
    auto* fill = new QVBoxLayout(client);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(drawingArea);

    BuildMenu();
    // A window's menu bar uses the system's menu font, not the window's.
    menuBar()->setFont(QApplication::font(menuBar()));
    BuildControls(client);

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Surface_, &DrawingSurface::paintRequested, this, &TForm1::FormPaint);
    SceneMenu_ = new SceneMenu(this);
    connect(Surface_, &DrawingSurface::contextMenuRequested, SceneMenu_, &SceneMenu::Popup);
    Inspect_ = new InspectTools(*SceneMenu_, *Surface_, *client, [this] { FormPaint(); });

    FormCreate(contextRequest);
    Timer1->start();
}

TForm1::~TForm1()
{
    Timer1->stop();
    RC.reset();  // FormDestroy: the context goes before its window does
}

void TForm1::BuildMenu()
{
    Fall1bis = menuBar()->addMenu(QStringLiteral("Beispiele 6.1-6.3  || "));
    Fall1 = Fall1bis->addAction(QStringLiteral("Beispiel 6.1 (Kegel und Kugel)"));
    Fall2 = Fall1bis->addAction(QStringLiteral("Beispiel 6.2 Verschlungene Tori, mit und ohne Tiefentest)"));
    Fall3 = Fall1bis->addAction(QStringLiteral("Beispiel 6.3 (Verschlungene Tori, Tiefenwert 0.98)"));
    Fall11bis = menuBar()->addMenu(QStringLiteral("Beispiele 6.4+6.5  ||"));
    Fall11 = Fall11bis->addAction(QStringLiteral("Beispiel 6.4 (Würfel mit innerer Kugel)"));
    Fall11->setToolTip(QStringLiteral("Fall11"));
    Fall11->setStatusTip(QStringLiteral("Fall11"));
    Fall12 = Fall11bis->addAction(QStringLiteral("Beispiel 6.5 (Kirche, Culling)"));
    Ende1 = menuBar()->addAction(QStringLiteral("Ende"));

    // aboutToShow fires every time the submenu opens, by mouse or keyboard.
    connect(Fall1bis, &QMenu::aboutToShow, this, &TForm1::Fall1bisClick);
    connect(Fall11bis, &QMenu::aboutToShow, this, &TForm1::Fall11bisClick);
    for (QAction* item : {Fall1, Fall2, Fall3, Fall11, Fall12})
        connect(item, &QAction::triggered, this, &TForm1::Fall1Click);
    connect(Ende1, &QAction::triggered, this, &TForm1::Ende1Click);
}

void TForm1::BuildControls(QWidget* client)
{
    // Positions from the designed outer size, before the window is ever shown.
    const GroupPlacement at = PlaceGroups(size());

    RadioGroup1 = Overlay(RadioGroup(QStringLiteral("Bewegungen"),
                                     {QStringLiteral("keine Bewegung"), QStringLiteral("Bewegung, x-Achse"),
                                      QStringLiteral("Bewegung, y-Achse"), QStringLiteral("Bewegung, z-Achse"),
                                      QStringLiteral("Bewegung, alle Achsen")},
                                     RadioGroup1Items, client),
                          kRadioGroup1Size, at.RadioGroup1);
    RadioGroup2 = Overlay(RadioGroup(QStringLiteral("Projektionsart"),
                                     {QStringLiteral("Perspektivprojektion"), QStringLiteral("Parallelprojektion")},
                                     RadioGroup2Items, client),
                          kRadioGroup2Size, at.RadioGroup2);
    connect(RadioGroup1Items, &QButtonGroup::idToggled, this, [this](int id, bool on) { if (on) RadioGroup1Click(id); });
    connect(RadioGroup2Items, &QButtonGroup::idToggled, this, [this](int id, bool on) { if (on) RadioGroup2Click(id); });

    Panel1 = Overlay(new QFrame(client), kPanel1Size, at.Panel1);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    CheckBox1 = Child(new QCheckBox(QStringLiteral("Koordinatenachsen ein / aus"), Panel1), QRect(8, 8, 185, 17));
    SpinEdit1 = Child(new SpinEdit(Panel1), QRect(8, 31, 65, 26));
    SpinEdit1->SetValue(1);
    Label1 = Child(new QLabel(QStringLiteral("Geschwindigkeit"), Panel1), QRect(80, 33, 95, 16));
    CheckBox2 = Child(new QCheckBox(QStringLiteral("Bewegung aus / ein"), Panel1), QRect(8, 64, 169, 17));
    CheckBox2->setChecked(true);
    connect(CheckBox1, &QCheckBox::clicked, this, &TForm1::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &TForm1::CheckBox2Click);

    Panel2 = Overlay(new QFrame(client), kPanel2Size, at.Panel2);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel = Child(new QLabel(QStringLiteral("Panel"), Panel2), QRect(16, 16, 169, 25));
    Panel->setAlignment(Qt::AlignCenter);
    Panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Label2 = Child(new QLabel(QStringLiteral("Value1 = "), Panel2), QRect(16, 48, 56, 16));
    Wert1 = Child(new SpinEdit(Panel2), QRect(120, 48, 65, 26));
    Label3 = Child(new QLabel(QStringLiteral("Value2 ="), Panel2), QRect(16, 80, 52, 16));
    Wert2 = Child(new SpinEdit(Panel2), QRect(120, 80, 65, 26));
    Label4 = Child(new QLabel(QStringLiteral("Value3 ="), Panel2), QRect(16, 112, 52, 16));
    Wert3 = Child(new SpinEdit(Panel2), QRect(120, 112, 65, 26));

    for (QWidget* group : {static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Panel2),
                           static_cast<QWidget*>(RadioGroup1), static_cast<QWidget*>(RadioGroup2)})
        group->raise();
}

void TForm1::FormCreate(const QSurfaceFormat& contextRequest)
{
    Startup_.constructed = StartupProfile::Clock::now();
    try {
        Surface_->create();
        RC = RenderContext::Create(Surface_, contextRequest);
        if (!RC->MakeCurrent())
            throw GLBindingError("Der OpenGL-Kontext konnte nicht aktiviert werden.");
        Startup_.contextReady = StartupProfile::Clock::now();
        Fonts_ = InitialiseContextState(Surface_->devicePixelRatio());
        Startup_.glyphsReady = StartupProfile::Clock::now();
        const QString family = QString::fromStdString(TextFontFamily());
        if (family.compare(QLatin1String(kTextFace), Qt::CaseInsensitive) != 0)
            qInfo("Schriftart \"%s\" nicht vorhanden, verwendet wird \"%s\"", kTextFace, qPrintable(family));
    } catch (const GLBindingError& error) {
        RC.reset();
        ContextError_ = QString::fromUtf8(error.what());
        // Not modal-blocking: the window still opens with its controls.
        auto* box = new QMessageBox(QMessageBox::Critical, windowTitle(), ContextError_, QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        QTimer::singleShot(0, box, [box] { box->open(); });
    }
    ViewState_.Moving = false;
    ViewState_.RotAxis[0] = ViewState_.RotAxis[1] = ViewState_.RotAxis[2] = 0.0f;
    ViewState_.RotAngle = 0.0f;
}

void TForm1::closeEvent(QCloseEvent* event)
{
    Timer1->stop();  // no tick may draw into a window that is going away
    QMainWindow::closeEvent(event);
}

void TForm1::ShowOnWorkArea()
{
    if (QScreen* screen = this->screen())
        setGeometry(screen->availableGeometry());
    showMaximized();
}

ClientSize TForm1::DrawingClientSize() const
{
    if (!Surface_->isExposed())
        return {};
    const qreal ratio = Surface_->devicePixelRatio();
    return ClientSize{qRound(Surface_->width() * ratio), qRound(Surface_->height() * ratio)};
}

bool TForm1::MakeContextCurrent()
{
    return RC && RC->MakeCurrent();
}

void TForm1::FormPaint()
{
    if (!RC)
        return;  // no context: the controls still work, nothing can be drawn
    const FieldValues fields{SpinEdit1->Value(), Wert1->Value(), Wert2->Value(), Wert3->Value()};
    // Unexposed (minimised, closing): keep the fields current, draw nothing.
    const ClientSize client = RC->MakeCurrent() ? DrawingClientSize() : ClientSize{};
    Inspect_->BeforeFrame(ViewState_, fields, client, Fonts_);
    if (DrawFrame(ViewState_, fields, client, Fonts_, kCheckGLErrors ? &GLErrors_ : nullptr)) {
        Inspect_->AfterFrame(ViewState_, client);
        RC->SwapBuffers();
        emit FramePresented();
    }
}

void TForm1::RadioGroup1Click(int item)
{
    ChooseMotion(ViewState_, item);
}

void TForm1::RadioGroup2Click(int item)
{
    ViewState_.Perspective = item == 0;
}

void TForm1::CheckBox1Click()
{
    ViewState_.AxesVisible = !ViewState_.AxesVisible;
    CheckBox1->setChecked(ViewState_.AxesVisible);
}

void TForm1::CheckBox2Click()
{
    ViewState_.MotionEnabled = !ViewState_.MotionEnabled;
}

void TForm1::Fall1Click()
{
    const QObject* item = sender();
    if (item == Fall1)
        ViewState_.ExampleId = kExample61;
    else if (item == Fall2)
        ViewState_.ExampleId = kExample62;
    else if (item == Fall3)
        ViewState_.ExampleId = kExample63;
    else if (item == Fall11)
        ViewState_.ExampleId = kExample64;
    else if (item == Fall12)
        ViewState_.ExampleId = kExample65;
}

void TForm1::ZeroValueFields()
{
    Wert1->SetValue(0);
    Wert2->SetValue(0);
    Wert3->SetValue(0);
}

void TForm1::Fall1bisClick()
{
    ZeroValueFields();
}

void TForm1::Fall11bisClick()
{
    ZeroValueFields();
}

void TForm1::Ende1Click()
{
    close();
}

void TForm1::Timer1Timer()
{
    AdvanceRotation(ViewState_);
    FormPaint();  // synchronously, inside the tick
}

}  // namespace kalv
