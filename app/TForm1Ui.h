#pragma once
// The main window's designer form: its components under their designer
// names, built and captioned as a form designer's generated class would.
// Building connects nothing: TForm1 wires the handlers.

#include <QCoreApplication>

#include <vector>

class QAction;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMainWindow;
class QMenu;
class QTimer;
class QWidget;

namespace kalv {

class DrawingSurface;
class ExampleMenu;
class SpinEdit;

struct TForm1Ui {
    Q_DECLARE_TR_FUNCTIONS(TForm1)

public:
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
    // The menu bar's examples (Fall1bis ... Fall12 are its submenus and items).
    ExampleMenu* Examples = nullptr;

    // Builds every component on window, the drawing area filling its
    // client area with surface. Captions come from RetranslateUi.
    void SetupUi(QMainWindow& window, DrawingSurface* surface);
    // Every caption and spoken name of the form, in the language installed.
    void RetranslateUi(QMainWindow& window);
    // The four groups lying over the scene, in the order they lie on screen.
    std::vector<QWidget*> ControlGroups() const;

private:
    void BuildMenu(QMainWindow& window);
    void BuildControls(QWidget* client, const QMainWindow& window);
    void NameForScreenReaders();
    void ChainFocusInVisualOrder(QWidget& window);
};

}  // namespace kalv
