#pragma once
// The "GL-Aufrufe" pane: the frame's calls as C in the order GL received
// them, the state the frame started from above in grey, the editable
// arguments in place (a number typed or dragged, an enumerant stepped
// through by a click), the calls of the step shown highlighted, a line of
// help on the argument under focus, "Zustand hinzufügen" and "Alles
// zurücksetzen"; the lab's choices beside the calls: the scene (an example
// or the z-fighting scene) and the depth buffer drawn into.

#include "CallEditing.h"
#include "FrameCallList.h"
#include "PanelVisibility.h"
#include "ScrollingPanel.h"

#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace kalv {

class CallsPanel : public ScrollingPanel {
    Q_OBJECT
public:
    explicit CallsPanel(QWidget* parent);

    void SetVisibility(PanelVisibility visibility) { visibility_ = std::move(visibility); }
    // Shows the listing (marked up to `step` while stepping), and the panel
    // if it was withdrawn. While an argument is typed or dragged the
    // listing waits until that ends.
    void Show(const FrameCallList& list, std::optional<int> step);
    // The edits in force, which the arguments' changes start from.
    void SetEdits(const FrameEdits& edits);
    // Not the picture on screen (it moved since the listing was taken).
    void SetOutdated(bool outdated);
    void Withdraw();
    void Retranslate();
    // The lab's choices as they stand, without asking for them again.
    void ShowLabScene(bool zFight);
    void ShowDepthBits(int bits);  // 0: the window's own buffer

    // The listing's lines as shown: FrameCallsText's.
    QStringList Lines() const;
    // The row of the listing's i-th call (in FrameCallList::calls).
    int RowOfCall(int call) const;
    // The rows highlighted as the step shown.
    std::vector<int> HighlightedRows() const;
    QListWidget* List() const { return list_; }
    QLabel* Help() const { return help_; }
    QLabel* Title() const { return title_; }
    QPushButton* ResetButton() const { return reset_; }
    QToolButton* AddButton() const { return add_; }
    QComboBox* SceneChoice() const { return scene_; }
    QComboBox* DepthBitsChoice() const { return bits_; }
    // The editor of the call's argument (a NumberField or a QToolButton), or none.
    QWidget* Editor(int call, int argument) const;

signals:
    void editsRequested(const FrameEdits& edits);
    void resetRequested();
    void stepChosen(int step);
    void labSceneRequested(bool zFight);
    void depthBitsRequested(int bits);

private:
    void Rebuild();
    QWidget* EditableRow(const CallRecord& call, int index, const QString& line);
    QWidget* NumberEditor(const CallRecord& call, const EditableArg& arg, QWidget* row);
    QWidget* ChoiceEditor(const CallRecord& call, const EditableArg& arg, QWidget* row, const QString& text);
    void ExplainOnFocus(QWidget* editor, EditedValue value);
    void Request(const FrameEdits& edits);
    bool Busy() const;
    void TakePending();
    void FillAddMenu();

    PanelVisibility visibility_ = ShowAsWanted();
    QLabel* title_;
    QListWidget* list_;
    QLabel* help_;
    QToolButton* add_;
    QPushButton* reset_;
    QLabel* sceneLabel_;
    QComboBox* scene_;
    QLabel* bitsLabel_;
    QComboBox* bits_;
    FrameCallList listing_;  // the one shown
    std::optional<int> step_;
    std::optional<std::pair<FrameCallList, std::optional<int>>> pending_;
    FrameEdits edits_;
    bool outdated_ = false;
    std::vector<int> callOfRow_;  // -1: a line of the state carried in
    std::vector<std::vector<std::pair<int, QWidget*>>> editors_;  // by call: argument, editor
};

}  // namespace kalv
