#pragma once
// The pane of "Vergleichen": the layout, "Als Vergleich festhalten", what
// differs between A and B (the inputs, the GL state after the frame and,
// with "Je Objekt", per object) and the histories of one pixel in both.

#include "CompareLayout.h"
#include "FrameDifference.h"
#include "PixelHistory.h"
#include "ScrollingPanel.h"

#include <QStringList>

#include <vector>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace kalv {

class ComparePanel : public ScrollingPanel {
    Q_OBJECT
public:
    explicit ComparePanel(QWidget* parent);

    void Retranslate();
    CompareLayout Layout() const;
    void SetLayout(CompareLayout layout);
    QPushButton* KeepButton() const { return keep_; }
    QToolButton* ObjectsButton() const { return objectsButton_; }
    bool ObjectsOpen() const;

    // Nothing kept yet: what to do says so.
    void ShowNothingKept();
    void ShowDifferences(const std::vector<ValueDifference>& inputs, const std::vector<ValueDifference>& state,
                         const QStringList& objects, long long differingPixels);
    void ShowHistories(const PixelHistory& a, const PixelHistory& b);
    void ShowFailure(const QString& why);

    // As shown, for tests and screen readers.
    QString StateText() const;
    QString ObjectsText() const;
    QString HistoryText(bool ofB) const;

signals:
    void layoutChosen(CompareLayout layout);

private:
    QButtonGroup* layouts_;
    QRadioButton* side_;
    QRadioButton* wipe_;
    QRadioButton* diff_;
    QPushButton* keep_;
    QLabel* inputsHead_;
    QLabel* inputs_;
    QLabel* stateHead_;
    QLabel* state_;
    QToolButton* objectsButton_;
    QLabel* objects_;
    QLabel* historyA_;
    QLabel* historyB_;
};

}  // namespace kalv
