#pragma once
// "Klassenergebnis": a class's predictions at a glance, before the answer
// is shown, so that the class sees that it disagreed. Per question a bar
// for each choice, its height the learners who chose it, in three shades
// by how sure they were; the reasons below, without names. The right
// answer is marked only when the teacher reveals it.

#include "ClassResults.h"
#include "Lesson.h"

#include <QDialog>
#include <QWidget>

#include <vector>

class QCheckBox;

namespace kalv {

// One question's bars: the model the picture is drawn from.
class ChoiceBars : public QWidget {
    Q_OBJECT
public:
    ChoiceBars(const QuestionTally& tally, QStringList labels, int right, QWidget* parent);

    int BarCount() const { return static_cast<int>(tally_.counts.size()); }
    // Where choice's bar lies (its height in proportion to its count; empty for none).
    QRect BarRect(int choice) const;
    // The part of choice's bar for one confidence.
    QRect BarPart(int choice, Confidence confidence) const;
    void Reveal(bool on);
    bool Revealed() const { return revealed_; }
    static QColor Shade(Confidence confidence);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect PlotArea() const;
    int Most() const;

    QuestionTally tally_;
    QStringList labels_;
    int right_;
    bool revealed_ = false;
};

class ClassChart : public QDialog {
    Q_OBJECT
public:
    ClassChart(const Lesson& lesson, const ClassTally& tally, QWidget* parent);

    const std::vector<ChoiceBars*>& Bars() const { return bars_; }
    QCheckBox* RevealBox() const { return reveal_; }

private:
    std::vector<ChoiceBars*> bars_;
    QCheckBox* reveal_;
};

}  // namespace kalv
