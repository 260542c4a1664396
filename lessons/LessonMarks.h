#pragma once
// What lies over the scene while a lesson's question is open: a neutral
// cover where no state before the change can be shown, and a ring around
// the pixel a question asks about. Native widgets, nothing drawn into the
// GL frame.

#include "Render.h"

#include <QPoint>
#include <QWidget>

namespace kalv {

// Lesson pixels are counted in a picture of this size (the command line's default).
inline constexpr QSize kLessonPictureSize{1280, 1000};

class DrawingSurface;

// The pixel of `picture` (device pixels from its top left) that shows the
// scene point a lesson pixel shows: the middles meet, and the scale is the
// ratio of the two pictures' views (FrameExtent), whatever their
// proportions and whatever panes stand beside the picture. frame: the size
// of the picture the pixel is counted in.
QPoint LessonPixelOnPicture(QPoint pixel, ClientSize picture, bool perspective, QSize frame = kLessonPictureSize);

class SceneCover : public QWidget {
    Q_OBJECT
public:
    explicit SceneCover(QWidget* area);
    // The widget the drawing surface fills (the cover covers it alone, not
    // the controls beside it); until set, the whole parent.
    void SetPicture(QWidget* pictureArea);
    void Cover(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();
    QWidget* picture_ = nullptr;
};

class PixelMark : public QWidget {
    Q_OBJECT
public:
    explicit PixelMark(QWidget* area);
    // The surface the picture is drawn on and the widget it fills; until
    // set, the parent stands for both, at one device pixel per pixel.
    void SetPicture(QWidget* pictureArea, const DrawingSurface* surface);
    // pixel: in a lesson picture of size frame; ringed where its scene point lies in the picture.
    void Mark(QPoint pixel, bool perspective, QSize frame = kLessonPictureSize);
    void Unmark();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();
    QPoint pixel_;
    bool perspective_ = true;
    QWidget* picture_ = nullptr;
    const DrawingSurface* surface_ = nullptr;
    QSize frame_ = kLessonPictureSize;
};

}  // namespace kalv
