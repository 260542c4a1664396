#pragma once
// The main window: menu, control groups lying over the GL drawing area, and
// the 100 ms animation timer. It builds and wires controls; the frame code
// in render/ does all drawing.

#include "DrawTools.h"
#include "GLErrorLog.h"
#include "Render.h"
#include "ViewState.h"

#include <QMainWindow>

#include <chrono>
#include <memory>

class QAction;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QTimer;

namespace kalv {

class DrawingSurface;
class InspectTools;
class SceneMenu;
class SpinEdit;

// When the stages of window creation finished, for start-up measurements.
struct StartupProfile {
    using Clock = std::chrono::steady_clock;
    Clock::time_point constructed;     // controls and menu built
    Clock::time_point contextReady;    // context created and current
    Clock::time_point glyphsReady;     // glyph lists built, light set up
};

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // contextRequest exists so tests can ask for a context the system cannot give.
    explicit TForm1(const QSurfaceFormat& contextRequest = ContextRequest(), QWidget* parent = nullptr);
    ~TForm1() override;

    // Fills the desktop's work area even where no window manager applies
    // the maximised state.
    void ShowOnWorkArea();

    ViewState& State() { return ViewState_; }
    const FontBases& Fonts() const { return Fonts_; }
    bool HasContext() const { return static_cast<bool>(RC); }
    const QString& ContextError() const { return ContextError_; }
    const GLErrorLog& GLErrors() const { return GLErrors_; }
    const StartupProfile& Startup() const { return Startup_; }
    // The drawing area's size in device pixels; empty while it cannot be shown.
    ClientSize DrawingClientSize() const;
    DrawingSurface* Surface() const { return Surface_; }
    // The drawing area's context menu (right click), where the tools add their items.
    SceneMenu* ContextMenu() const { return SceneMenu_; }
    // Depth view, GL state panel and pixel history (all off at start).
    InspectTools* Inspect() const { return Inspect_; }
    // Makes the window's context current (for reading back what it presented).
    bool MakeContextCurrent();

    // Designer names, as the handlers and tests refer to them.
    QMenu* Fall1bis = nullptr;
    QAction* Fall1 = nullptr;
    QAction* Fall2 = nullptr;
    QAction* Fall3 = nullptr;
    QMenu* Fall11bis = nullptr;
    QAction* Fall11 = nullptr;
    QAction* Fall12 = nullptr;
    QAction* Ende1 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QButtonGroup* RadioGroup1Items = nullptr;
    QGroupBox* RadioGroup2 = nullptr;
    QButtonGroup* RadioGroup2Items = nullptr;
    QFrame* Panel1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    SpinEdit* SpinEdit1 = nullptr;
    QLabel* Label1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* Panel = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    SpinEdit* Wert1 = nullptr;
    SpinEdit* Wert2 = nullptr;
    SpinEdit* Wert3 = nullptr;
    QTimer* Timer1 = nullptr;

public slots:
    void FormPaint();
    void RadioGroup1Click(int item);
    void RadioGroup2Click(int item);
    void CheckBox1Click();
    void CheckBox2Click();
    void Fall1Click();
    void Fall1bisClick();
    void Fall11bisClick();
    void Ende1Click();
    void Timer1Timer();

signals:
    // After a frame has been presented; lets tests wait without sleeping.
    void FramePresented();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    void BuildControls(QWidget* client);
    void FormCreate(const QSurfaceFormat& contextRequest);
    void ZeroValueFields();

    ViewState ViewState_;
    DrawingSurface* Surface_ = nullptr;  // owned by its container widget
    SceneMenu* SceneMenu_ = nullptr;
    InspectTools* Inspect_ = nullptr;
    std::unique_ptr<RenderContext> RC;
    FontBases Fonts_;
    QString ContextError_;
    GLErrorLog GLErrors_;
    StartupProfile Startup_;
};

}  // namespace kalv
