#include "TForm1.h"

#include "Animation.h"
#include "DragTurn.h"
#include "DrawingSurface.h"
#include "FullScreen.h"
#include "LookInsideTools.h"
#include "Layout.h"
#include "PictureFile.h"
#include "SceneMenu.h"
#include "TextSize.h"
#include "SceneDescription.h"
#include "Scenes.h"
#include "SpinEdit.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include <tuple>

#include <GL/gl.h>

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

// Captions come later, from RetranslateUi.
QGroupBox* RadioGroup(int items, QButtonGroup*& buttons, QWidget* parent)
{
    auto* box = new QGroupBox(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(8, 2, 8, 2);
    layout->setSpacing(0);
    buttons = new QButtonGroup(box);
    for (int i = 0; i < items; ++i) {
        auto* button = new QRadioButton(box);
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
    setFont(ArialPixels(19));
    setGeometry(QRect(kDesignedWindowPos, kDesignedWindowSize));

    auto* client = new QWidget(this);
    setCentralWidget(client);
    Surface_ = new DrawingSurface;
    DrawingArea = QWidget::createWindowContainer(Surface_, client);
    DrawingArea->setFocusPolicy(Qt::NoFocus);
    auto* fill = new QVBoxLayout(client);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(DrawingArea);

    BuildMenu();
    // A window's menu bar uses the system's menu font, not the window's.
    menuBar()->setFont(QApplication::font(menuBar()));
    BuildControls(client);
    NameForScreenReaders();
    ChainFocusInVisualOrder();

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Surface_, &DrawingSurface::paintRequested, this, &TForm1::FormPaint);
    // Connected before the tools are: the drag hears a press first and asks
    // whether an armed pixel probe claims it.
    connect(Surface_, &DrawingSurface::pointerPressed, this, &TForm1::DragPressed);
    connect(Surface_, &DrawingSurface::pointerMoved, this,
            [this](const QPointF& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers) { DragMoved(pos, buttons); });
    connect(Surface_, &DrawingSurface::pointerReleased, this, [this] { DragFrom_.reset(); });
    TextPercent_ = RememberedTextPercent();
    SceneMenu_ = new SceneMenu(this);
    connect(Surface_, &DrawingSurface::contextMenuRequested, SceneMenu_, &SceneMenu::Popup);
    SavePictureItem = SceneMenu_->AddItem({}, QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(SavePictureItem, &QAction::triggered, this, &TForm1::SavePictureClick);
    ResetViewItem = SceneMenu_->AddItem({}, QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(ResetViewItem, &QAction::triggered, this, &TForm1::ResetViewClick);
    Inspect_ = new InspectTools(*SceneMenu_, *Surface_, *client, [this] { FormPaint(); });
    for (QWidget* panel : Inspect_->Panels())
        Overlays_.Add(panel);
    Inspect_->SetPanelVisibility([this](QWidget* panel, bool wanted) { Overlays_.SetWanted(panel, wanted); });
    BuildProjectorItems();
    BuildKeys();
    SetLanguage(RememberedLanguage(), false);

    FormCreate(contextRequest);
    UpdateSceneDescription();
    connect(Wert1, &SpinEdit::TextChanged, this, &TForm1::UpdateSceneDescription);
    Timer1->start();
}

TForm1::~TForm1()
{
    // The surface outlives this destructor (its container is destroyed with
    // the child widgets), so it must not call FormPaint on what is left.
    disconnect(Surface_, nullptr, this, nullptr);
    Timer1->stop();
    if (RC && RC->MakeCurrent()) {
        Glyphs_ = GlyphLists{};
        Inspect_->ReleaseContextObjects();
    }
    RC.reset();  // FormDestroy: the context goes before its window does
}

void TForm1::BuildMenu()
{
    // Captions come from RetranslateUi.
    Fall1bis = menuBar()->addMenu(QString());
    Fall1 = Fall1bis->addAction(QString());
    Fall2 = Fall1bis->addAction(QString());
    Fall3 = Fall1bis->addAction(QString());
    Fall11bis = menuBar()->addMenu(QString());
    Fall11 = Fall11bis->addAction(QString());
    Fall11->setToolTip(QStringLiteral("Fall11"));
    Fall11->setStatusTip(QStringLiteral("Fall11"));
    Fall12 = Fall11bis->addAction(QString());
    Ende1 = menuBar()->addAction(QString());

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

    RadioGroup1 = Overlay(RadioGroup(5, RadioGroup1Items, client), kRadioGroup1Size, at.RadioGroup1);
    RadioGroup2 = Overlay(RadioGroup(2, RadioGroup2Items, client), kRadioGroup2Size, at.RadioGroup2);
    connect(RadioGroup1Items, &QButtonGroup::idToggled, this, [this](int id, bool on) { if (on) RadioGroup1Click(id); });
    connect(RadioGroup2Items, &QButtonGroup::idToggled, this, [this](int id, bool on) { if (on) RadioGroup2Click(id); });

    Panel1 = Overlay(new QFrame(client), kPanel1Size, at.Panel1);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    CheckBox1 = Child(new QCheckBox(Panel1), QRect(8, 8, 185, 17));
    SpinEdit1 = Child(new SpinEdit(Panel1), QRect(8, 31, 65, 26));
    SpinEdit1->SetValue(1);
    Label1 = Child(new QLabel(Panel1), QRect(80, 33, 95, 16));
    CheckBox2 = Child(new QCheckBox(Panel1), QRect(8, 64, 169, 17));
    CheckBox2->setChecked(true);
    connect(CheckBox1, &QCheckBox::clicked, this, &TForm1::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &TForm1::CheckBox2Click);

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
    for (QWidget* group : {static_cast<QWidget*>(Panel1), static_cast<QWidget*>(RadioGroup1),
                           static_cast<QWidget*>(RadioGroup2), static_cast<QWidget*>(Panel2)}) {
        group->raise();
        Overlays_.Add(group);
    }
}

void TForm1::BuildProjectorItems()
{
    FullScreenItem = SceneMenu_->AddToggle({}, QKeySequence(Qt::Key_F11));
    connect(FullScreenItem, &QAction::toggled, this, &TForm1::SetFullScreenView);
    HideControlsItem = SceneMenu_->AddToggle({}, QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(HideControlsItem, &QAction::toggled, this, [this](bool hide) { Overlays_.SetHidden(hide); });

    TextSizeMenu_ = SceneMenu_->AddSubmenu({});
    TextSizeItems = new QActionGroup(this);
    for (int percent : kTextSizePercents) {
        QAction* item = TextSizeMenu_->addAction(QStringLiteral("%1 %").arg(percent));
        item->setCheckable(true);
        item->setChecked(percent == TextPercent_);
        item->setData(percent);
        TextSizeItems->addAction(item);
    }
    connect(TextSizeItems, &QActionGroup::triggered, this, [this](QAction* item) { SetTextPercent(item->data().toInt()); });

    // Each language named in itself, so that it can be found whatever is shown.
    LanguageMenu_ = SceneMenu_->AddSubmenu({});
    LanguageItems = new QActionGroup(this);
    for (auto [language, name] : {std::pair{Language::German, "Deutsch"}, std::pair{Language::English, "English"}}) {
        QAction* item = LanguageMenu_->addAction(QString::fromLatin1(name));
        item->setCheckable(true);
        item->setData(static_cast<int>(language));
        LanguageItems->addAction(item);
    }
    connect(LanguageItems, &QActionGroup::triggered, this,
            [this](QAction* item) { SetLanguage(static_cast<Language>(item->data().toInt()), true); });

    // Esc leaves full screen; outside it the key stays free for the fields.
    LeaveFullScreenKey_ = new QAction(this);
    LeaveFullScreenKey_->setShortcut(QKeySequence(Qt::Key_Escape));
    LeaveFullScreenKey_->setShortcutContext(Qt::ApplicationShortcut);
    LeaveFullScreenKey_->setEnabled(false);
    addAction(LeaveFullScreenKey_);
    connect(LeaveFullScreenKey_, &QAction::triggered, FullScreenItem, [this] { FullScreenItem->setChecked(false); });

    // "Ende" keeps a key when the menu bar is hidden.
    Ende1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    Ende1->setShortcutContext(Qt::ApplicationShortcut);
    addAction(Ende1);

    // In full screen the context menu reaches what the hidden menu bar did,
    // through the same handlers (opening a submenu zeroes the fields).
    SceneMenu_->AddSeparator();
    FullScreenOnlyItems_.push_back(SceneMenu_->Menu()->actions().constLast());
    const std::pair<QMenu*, std::vector<QAction*>> menus[] = {{Fall1bis, {Fall1, Fall2, Fall3}},
                                                              {Fall11bis, {Fall11, Fall12}}};
    for (const auto& [barMenu, items] : menus) {
        QMenu* copy = SceneMenu_->AddSubmenu({});
        MenuCopies_.emplace_back(copy->menuAction(), barMenu->menuAction());
        connect(copy, &QMenu::aboutToShow, barMenu, &QMenu::aboutToShow);
        for (QAction* item : items) {
            QAction* copied = copy->addAction(QString());
            MenuCopies_.emplace_back(copied, item);
            connect(copied, &QAction::triggered, item, &QAction::trigger);
        }
        FullScreenOnlyItems_.push_back(copy->menuAction());
    }
    QAction* ende = SceneMenu_->AddItem({});
    MenuCopies_.emplace_back(ende, Ende1);
    connect(ende, &QAction::triggered, Ende1, &QAction::trigger);
    FullScreenOnlyItems_.push_back(ende);
    for (QAction* item : FullScreenOnlyItems_)
        item->setVisible(false);
}

void TForm1::BuildKeys()
{
    // Ctrl+1 ... Ctrl+5 choose an example as the menu path does: the fields
    // zeroed as opening the submenu zeroes them, then the item. They work
    // wherever the focus is (a spin field, the GL surface) and with the menu
    // bar hidden in full screen. Keys of their own, so that the items keep
    // what their other paths (a screen reader's press) do.
    const std::pair<QAction*, Qt::Key> keys[] = {
        {Fall1, Qt::Key_1}, {Fall2, Qt::Key_2}, {Fall3, Qt::Key_3}, {Fall11, Qt::Key_4}, {Fall12, Qt::Key_5}};
    for (auto [item, key] : keys) {
        auto* exampleKey = new QAction(this);
        exampleKey->setShortcut(QKeySequence(Qt::CTRL | key));
        exampleKey->setShortcutContext(Qt::ApplicationShortcut);
        addAction(exampleKey);
        connect(exampleKey, &QAction::triggered, this, [this, item = item] {
            ZeroValueFields();
            item->trigger();
        });
    }
    // F10 opens the menu bar's first menu, as desktops with a menu bar do;
    // Alt alone reaches the menu bar through the style's own navigation.
    auto* menuKey = new QAction(this);
    menuKey->setShortcut(QKeySequence(Qt::Key_F10));
    menuKey->setShortcutContext(Qt::ApplicationShortcut);
    addAction(menuKey);
    connect(menuKey, &QAction::triggered, this, [this] {
        if (menuBar()->isVisible())
            menuBar()->setActiveAction(Fall1bis->menuAction());
    });
}

Language TForm1::SetLanguage(Language language, bool remember)
{
    const Language shown = Language_.Set(language);
    for (QAction* item : LanguageItems->actions())
        item->setChecked(static_cast<Language>(item->data().toInt()) == shown);
    if (remember)
        RememberLanguage(shown);
    RetranslateUi();
    // The language is a frame input: the scene texts follow at once.
    FormPaint();
    return shown;
}

void TForm1::changeEvent(QEvent* event)
{
    // Installing a catalogue posts this to every window; SetLanguage has
    // already retold the captions, but another catalogue may arrive this way.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QMainWindow::changeEvent(event);
}

void TForm1::RetranslateUi()
{
    setWindowTitle(QCoreApplication::translate("Scenes", kProgramTitle));
    Fall1bis->setTitle(tr("Beispiele 6.1-6.3  || "));
    Fall1->setText(tr("Beispiel 6.1 (Kegel und Kugel)"));
    Fall2->setText(tr("Beispiel 6.2 Verschlungene Tori, mit und ohne Tiefentest)"));
    Fall3->setText(tr("Beispiel 6.3 (Verschlungene Tori, Tiefenwert 0.98)"));
    Fall11bis->setTitle(tr("Beispiele 6.4+6.5  ||"));
    Fall11->setText(tr("Beispiel 6.4 (Würfel mit innerer Kugel)"));
    Fall12->setText(tr("Beispiel 6.5 (Kirche, Culling)"));
    Ende1->setText(tr("Ende"));

    RadioGroup1->setTitle(tr("Bewegungen"));
    const QString motions[] = {tr("keine Bewegung"), tr("Bewegung, x-Achse"), tr("Bewegung, y-Achse"),
                               tr("Bewegung, z-Achse"), tr("Bewegung, alle Achsen")};
    for (int i = 0; i < 5; ++i)
        RadioGroup1Items->button(i)->setText(motions[i]);
    RadioGroup2->setTitle(tr("Projektionsart"));
    RadioGroup2Items->button(0)->setText(tr("Perspektivprojektion"));
    RadioGroup2Items->button(1)->setText(tr("Parallelprojektion"));
    CheckBox1->setText(tr("Koordinatenachsen ein / aus"));
    Label1->setText(tr("Geschwindigkeit"));
    CheckBox2->setText(tr("Bewegung aus / ein"));
    Panel->setText(tr("Panel"));
    // Label2-4 keep their text: they name the fields Value1-3 in both languages.

    SavePictureItem->setText(tr("Bild speichern …"));
    ResetViewItem->setText(tr("Ansicht zurücksetzen"));
    FullScreenItem->setText(tr("Vollbild"));
    HideControlsItem->setText(tr("Bedienelemente ausblenden"));
    TextSizeMenu_->setTitle(tr("Textgröße"));
    LanguageMenu_->setTitle(tr("Sprache"));
    for (auto [copy, original] : MenuCopies_)
        copy->setText(original->text());
    Inspect_->Retranslate();

    // The menus' captions end in bars that separate them on screen.
    menuBar()->setAccessibleName(tr("Menüleiste"));
    Fall1bis->setAccessibleName(tr("Beispiele 6.1-6.3"));
    Fall11bis->setAccessibleName(tr("Beispiele 6.4+6.5"));
    Panel1->setAccessibleName(tr("Einstellungen"));
    Panel2->setAccessibleName(tr("Werte"));
    centralWidget()->setAccessibleName(tr("Arbeitsfläche"));
    DrawingArea->setAccessibleName(tr("Szene"));
    UpdateSceneDescription();
}

void TForm1::SetTextPercent(int percent)
{
    for (QAction* item : TextSizeItems->actions())
        item->setChecked(item->data().toInt() == percent);
    if (percent == TextPercent_)
        return;
    TextPercent_ = percent;
    RememberTextPercent(percent);
    // The text size is one of the frame's inputs: the next frame rebuilds
    // the glyph lists and draws.
    FormPaint();
}

void TForm1::SetFullScreenView(bool on)
{
    FullScreen_.Set(on);
    LeaveFullScreenKey_->setEnabled(on);
    for (QAction* item : FullScreenOnlyItems_)
        item->setVisible(on);
    FullScreenItem->setChecked(on);
}

void TForm1::NameForScreenReaders()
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

void TForm1::ChainFocusInVisualOrder()
{
    // Tab follows the screen: the left column from top to bottom, then the
    // values on the right. Within a radio group the arrow keys move on.
    QList<QWidget*> order{CheckBox1, SpinEdit1, CheckBox2};
    for (QButtonGroup* group : {RadioGroup1Items, RadioGroup2Items})
        for (QAbstractButton* button : group->buttons())
            order.append(button);
    order.append({Wert1, Wert2, Wert3});
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TForm1::UpdateSceneDescription()
{
    // Called on every change of Value1's text, typing included; the scene
    // only reads differently when the example or Value1's meaning changes.
    const QString text = DescribeScene(ViewState_.ExampleId, Wert1->Value());
    if (text == DrawingArea->accessibleDescription())
        return;
    // Raises QAccessible::DescriptionChanged itself: one event per new reading.
    DrawingArea->setAccessibleDescription(text);
}

void TForm1::FormCreate(const QSurfaceFormat& contextRequest)
{
    Startup_.constructed = StartupProfile::Clock::now();
    try {
        Surface_->create();
        RC = RenderContext::Create(Surface_, contextRequest);
        if (!RC->MakeCurrent())
            throw GLBindingError(tr("Der OpenGL-Kontext konnte nicht aktiviert werden.").toStdString());
        Startup_.contextReady = StartupProfile::Clock::now();
        Glyphs_ = InitialiseContextState(GlyphScale());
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

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Shown again after closing: animate again. The first show finds the
    // timer running since construction and changes nothing.
    if (RC && !Timer1->isActive())
        Timer1->start();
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

bool TForm1::BuildGlyphsFor(double devicePixelRatio)
{
    if (!MakeContextCurrent())
        return false;
    Glyphs_.Follow(devicePixelRatio * TextPercent_ / 100.0);
    return true;
}

double TForm1::GlyphScale() const
{
    // Glyphs are bitmaps in device pixels: the screen's scale times the text size chosen.
    return Surface_->devicePixelRatio() * TextPercent_ / 100.0;
}

void TForm1::FormPaint()
{
    Paint(FrameCause::Repaint);
}

FieldValues TForm1::ShownFields() const
{
    return FieldValues{SpinEdit1->Value(), Wert1->Value(), Wert2->Value(), Wert3->Value()};
}

FrameInputs TForm1::CurrentFrameInputs(const FieldValues& fields) const
{
    ToolView tools;  // the tools' parts of the picture go here
    tools[ToolInput::TextPercent] = TextPercent_ - 100;  // 0 at the designed size
    const InspectInputs inspect = Inspect_->FrameInputs();
    tools[ToolInput::DepthView] = inspect.depthView;
    tools[ToolInput::LinearDepth] = inspect.depthOptions.linear;
    tools[ToolInput::ProbePending] = inspect.probePending;
    tools[ToolInput::Language] = static_cast<std::int64_t>(Language_.Current());
    return GatherFrameInputs(ViewState_, fields, DrawingClientSize(), Surface_->devicePixelRatio(), tools);
}

bool TForm1::RenderFrame(const FrameInputs& inputs, const FieldValues& fields)
{
    const bool current = RC->MakeCurrent();
    // Moved to a screen with another scale: the glyphs follow. Qt 6.4 has
    // no event for it, and comparing one number per frame costs nothing
    // (the ratio is one of the frame's inputs, so a change is always drawn).
    if (current)
        Glyphs_.Follow(GlyphScale());
    // Unexposed (minimised, closing): keep the fields current, draw nothing.
    const ClientSize client = current ? inputs.client : ClientSize{};
    Inspect_->BeforeFrame(ViewState_, fields, client, Glyphs_.Bases());
    // Besides drawing, DrawFrame copies the fields into ViewState_ (Speed,
    // Value1-3): the speed read in this frame drives the next tick.
    if (!DrawFrame(ViewState_, fields, client, Glyphs_.Bases(), kCheckGLErrors ? &GLErrors_ : nullptr))
        return false;
    Inspect_->AfterFrame(ViewState_, client);
    return true;
}

void TForm1::Present(const FrameInputs& inputs)
{
    RC->SwapBuffers();
    Still_.Presented(inputs);
    emit FramePresented();
}

void TForm1::Paint(FrameCause cause)
{
    if (!RC)
        return;  // no context: the controls still work, nothing can be drawn
    const FieldValues fields = ShownFields();
    const FrameInputs inputs = CurrentFrameInputs(fields);
    if (!Still_.MustDraw(inputs, cause))
        return;  // the picture on screen is the one this frame would draw
    if (RenderFrame(inputs, fields))
        Present(inputs);
}

QImage TForm1::GrabFrame()
{
    // After a swap the back buffer's contents are undefined, so the frame is
    // drawn again (a repaint, as an expose would cause) and read before it
    // is presented: the same pixels the area shows, without the controls
    // that lie over it in windows of their own.
    if (!RC)
        return {};
    const FieldValues fields = ShownFields();
    const FrameInputs inputs = CurrentFrameInputs(fields);
    if (!RenderFrame(inputs, fields))
        return {};
    const ClientSize client = inputs.client;
    QImage image(client.width, client.height, QImage::Format_RGBA8888);
    // Rows of four-byte pixels meet any pack alignment.
    glReadPixels(0, 0, client.width, client.height, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    Present(inputs);
    return image.mirrored().convertToFormat(QImage::Format_RGB888);
}

QString TForm1::ProposedPictureName() const
{
    const char* number = ExampleNumber(ViewState_.ExampleId);
    const QString example =
        number ? QStringLiteral("Beispiel-") + QLatin1String(number) : QStringLiteral("KALVEROTINEN");
    return QStringLiteral("%1-Value1-%2.png").arg(example).arg(Wert1->Value());
}

bool TForm1::WritePicture(const QImage& image, const QString& path)
{
    const QString reason = image.isNull() ? tr("Es wird gerade kein Bild gezeigt.") : WritePng(image, path);
    if (reason.isEmpty()) {
        PictureFolder_ = QFileInfo(path).absolutePath();
        return true;
    }
    // Window-modal but not blocking: the animation and tests go on.
    auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(),
                                tr("Das Bild konnte nicht gespeichert werden.\n%1\n%2")
                                    .arg(QDir::toNativeSeparators(path), reason),
                                QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return false;
}

bool TForm1::SavePicture(const QString& path)
{
    return WritePicture(GrabFrame(), path);
}

void TForm1::SavePictureClick()
{
    // The picture is the one shown when the user asked, not one the timer
    // has turned further while the dialog was open.
    const QImage image = GrabFrame();
    QString folder = PictureFolder_;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QFileDialog dialog(this, tr("Bild speichern"), QDir(folder).filePath(ProposedPictureName()),
                       tr("PNG-Bilder (*.png)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    WritePicture(image, dialog.selectedFiles().first());
}

void TForm1::ResetViewClick()
{
    ResetTurn(ViewState_.Turn);
    FormPaint();
}

void TForm1::DragPressed(const QPointF& pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // Ctrl+left is the pixel probe's, and an armed probe claims the plain press.
    if (button != Qt::LeftButton || (modifiers & Qt::ControlModifier) || Inspect_->ProbeArmed())
        return;
    DragFrom_ = pos;
}

void TForm1::DragMoved(const QPointF& pos, Qt::MouseButtons buttons)
{
    if (!DragFrom_)
        return;
    if (!(buttons & Qt::LeftButton)) {
        DragFrom_.reset();  // the release went elsewhere
        return;
    }
    TurnByDrag(ViewState_.Turn, pos.x() - DragFrom_->x(), pos.y() - DragFrom_->y(), Surface_->height());
    DragFrom_ = pos;
    // Drawn now, not at the next tick: the objects follow the pointer. A
    // frame slower than the pointer lets the toolkit merge the moves between.
    Paint(FrameCause::Tick);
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
    UpdateSceneDescription();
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
    Paint(FrameCause::Tick);  // synchronously, inside the tick
}

}  // namespace kalv
