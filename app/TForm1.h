#pragma once
// The main window: menu, control groups lying over the GL drawing area, and
// the 100 ms animation timer. It builds and wires controls; the frame code
// in render/ does all drawing.

#include "DrawTools.h"
#include "FullScreen.h"
#include "GLErrorLog.h"
#include "Language.h"
#include "OverlayGroups.h"
#include "Render.h"
#include "StillPicture.h"
#include "ViewState.h"

#include <QImage>
#include <QMainWindow>
#include <QPointF>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QActionGroup;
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
    const FontBases& Fonts() const { return Glyphs_.Bases(); }
    // The scale the glyph blocks are built for: the device pixel ratio
    // times the text size chosen.
    double GlyphRatio() const { return Glyphs_.DevicePixelRatio(); }
    // Rebuilds the glyph blocks for `devicePixelRatio`, as if the window had
    // started on a screen of that scale; the next frame follows the drawing
    // surface's ratio again. False without a context.
    bool BuildGlyphsFor(double devicePixelRatio);
    bool HasContext() const { return static_cast<bool>(RC); }
    const QString& ContextError() const { return ContextError_; }
    const GLErrorLog& GLErrors() const { return GLErrors_; }
    const StartupProfile& Startup() const { return Startup_; }
    // The drawing area's size in device pixels; empty while it cannot be shown.
    ClientSize DrawingClientSize() const;
    DrawingSurface* Surface() const { return Surface_; }
    // The drawing area's context menu (right click), where the tools add their items.
    SceneMenu* ContextMenu() const { return SceneMenu_; }
    // The panels over the scene; a tool adds its panel so that hiding the
    // controls hides it too, and shows it through SetWanted.
    OverlayGroups& Overlays() { return Overlays_; }
    bool IsFullScreenView() const { return FullScreen_.Active(); }
    // The scene text's size in percent ("Textgröße"); choosing one rebuilds
    // the glyph lists and remembers it for the next start.
    int TextPercent() const { return TextPercent_; }
    void SetTextPercent(int percent);
    // Depth view, GL state panel and pixel history (all off at start).
    InspectTools* Inspect() const { return Inspect_; }
    // Makes the window's context current (for reading back what it presented).
    bool MakeContextCurrent();

    // The interface's language. SetLanguage switches menus, controls and
    // scene texts at once; `remember` keeps the choice for the next start
    // (the context menu does, the command line does not). Returns the
    // language in effect (German when the catalogue cannot be read).
    Language CurrentLanguage() const { return Language_.Current(); }
    Language SetLanguage(Language language, bool remember);

    // The drawing area's pixels as shown, without the control groups: the
    // current frame drawn again and presented, read back before it is.
    // Null without a context or while the area cannot be shown.
    QImage GrabFrame();
    // Grabs and writes a PNG; a failure goes to a message box and leaves
    // nothing behind. The dialog calls this, tests call it directly.
    bool SavePicture(const QString& path);
    // "Beispiel-6.3-Value1--40.png" for the current example and Value1.
    QString ProposedPictureName() const;

    // Designer names, as the handlers and tests refer to them:
    //   Fall1bis, Fall11bis   the two submenus ("Beispiele 6.1-6.3  || ",
    //                         "Beispiele 6.4+6.5  ||"); opening one zeroes Wert1-3
    //   Fall1, Fall2, Fall3   items 6.1-6.3, ExampleId 1, 2, 3
    //   Fall11, Fall12        items 6.4 and 6.5, ExampleId 11 and 12
    //   Ende1                 the menu bar's own item "Ende"
    //   RadioGroup1, -2       "Bewegungen", "Projektionsart" (the buttons are
    //                         in RadioGroup1Items, RadioGroup2Items)
    //   Panel1                the frame with CheckBox1 (axes), SpinEdit1 (speed,
    //                         captioned by Label1) and CheckBox2 (motion on/off)
    //   Panel2                the frame with the value fields Wert1-3
    //                         (Value1-3, captioned by Label2-4)
    //   Panel                 not a panel: the label "Panel" at the top of Panel2
    //   Timer1                the 100 ms animation timer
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
    // The GL surface's container: what a screen reader meets as "Szene".
    QWidget* DrawingArea = nullptr;
    QAction* SavePictureItem = nullptr;  // context menu "Bild speichern …", Ctrl+S

    // The projector's items in the context menu (not designer components).
    QAction* FullScreenItem = nullptr;     // "Vollbild", F11
    QAction* HideControlsItem = nullptr;   // "Bedienelemente ausblenden", Ctrl+H
    QActionGroup* TextSizeItems = nullptr; // "Textgröße": 100 %, 150 %, 200 %
    // Dragging the scene turns the objects; this item (Ctrl+0) undoes it.
    QAction* ResetViewItem = nullptr;      // "Ansicht zurücksetzen"
    QActionGroup* LanguageItems = nullptr; // "Sprache": Deutsch, English

public slots:
    // Draws and presents a frame, always (exposes, explicit repaints).
    void FormPaint();
    void RadioGroup1Click(int item);
    void RadioGroup2Click(int item);
    void CheckBox1Click();
    void CheckBox2Click();
    void Fall1Click();
    void Fall1bisClick();
    void Fall11bisClick();
    void Ende1Click();
    // Advances the rotation; draws only while the picture could still change.
    void Timer1Timer();
    // Grabs what is shown, then asks where to put it.
    void SavePictureClick();
    // Removes the user's turn: the frame is again the one never dragged.
    void ResetViewClick();

signals:
    // After a frame has been presented; lets tests wait without sleeping.
    void FramePresented();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildMenu();
    void BuildControls(QWidget* client);
    void BuildProjectorItems();
    void BuildKeys();
    // Every caption, in the language installed.
    void RetranslateUi();
    void DragPressed(const QPointF& pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void DragMoved(const QPointF& pos, Qt::MouseButtons buttons);
    void SetFullScreenView(bool on);
    double GlyphScale() const;
    void FormCreate(const QSurfaceFormat& contextRequest);
    void ZeroValueFields();
    FieldValues ShownFields() const;
    FrameInputs CurrentFrameInputs(const FieldValues& fields) const;
    void Paint(FrameCause cause);
    // The frame into the back buffer, not yet presented; false if nothing was drawn.
    bool RenderFrame(const FrameInputs& inputs, const FieldValues& fields);
    void Present(const FrameInputs& inputs);
    bool WritePicture(const QImage& image, const QString& path);
    void NameForScreenReaders();
    void ChainFocusInVisualOrder();
    void UpdateSceneDescription();

    ViewState ViewState_;
    DrawingSurface* Surface_ = nullptr;  // owned by its container widget
    SceneMenu* SceneMenu_ = nullptr;
    FullScreenSwitch FullScreen_{this};
    OverlayGroups Overlays_;
    QAction* LeaveFullScreenKey_ = nullptr;      // Esc, only while full screen
    std::vector<QAction*> FullScreenOnlyItems_;  // the menu bar's reach, in the context menu
    std::vector<std::pair<QAction*, QAction*>> MenuCopies_;  // (copy in the context menu, menu bar original)
    QMenu* TextSizeMenu_ = nullptr;
    QMenu* LanguageMenu_ = nullptr;
    std::optional<QPointF> DragFrom_;  // where the pointer was at the drag's last step
    ActiveLanguage Language_;
    int TextPercent_ = 100;
    InspectTools* Inspect_ = nullptr;
    std::unique_ptr<RenderContext> RC;
    GlyphLists Glyphs_;
    QString ContextError_;
    GLErrorLog GLErrors_;
    StartupProfile Startup_;
    StillPicture Still_;
    QString PictureFolder_;  // where the last picture went, for the next proposal
};

}  // namespace kalv
