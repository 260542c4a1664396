#pragma once
// What lies over the scene while a lesson's question is open: a neutral
// cover where no state before the change can be shown, and a ring around
// the pixel a question asks about. Native widgets, nothing drawn into the
// GL frame.

#include <QPoint>
#include <QWidget>

namespace kalv {

// Lesson pixels are counted in a picture of this size (the command line's default).
inline constexpr QSize kLessonPictureSize{1280, 1000};

// Where the scene point a lesson pixel shows lies in an area of another
// size: the perspective keeps its vertical angle of view (so the scale is
// the heights', the middles meet), the parallel projection its width.
// frame: the size of the picture the pixel is counted in.
QPoint LessonPixelOnArea(QPoint pixel, QSize area, bool perspective, QSize frame = kLessonPictureSize);

class SceneCover : public QWidget {
    Q_OBJECT
public:
    explicit SceneCover(QWidget* area);
    void Cover(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class PixelMark : public QWidget {
    Q_OBJECT
public:
    explicit PixelMark(QWidget* area);
    // pixel: in a lesson picture; ringed where its scene point lies in the area.
    void Mark(QPoint pixel, bool perspective, QSize frame = kLessonPictureSize);
    void Unmark();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();
    QPoint pixel_;
    bool perspective_ = true;
    QSize frame_ = kLessonPictureSize;
};

}  // namespace kalv
