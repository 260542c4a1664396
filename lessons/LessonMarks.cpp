#include "LessonMarks.h"

#include "OverlayStyle.h"

#include <QEvent>
#include <QLabel>
#include <QRegion>
#include <QVBoxLayout>

namespace kalv {
namespace {

constexpr int kRingOuter = 21;  // odd: the pixel lies in the middle
constexpr int kRingWidth = 4;

}  // namespace

SceneCover::SceneCover(QWidget* area) : QWidget(area)
{
    MakeOverlay(this);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(96, 96, 96));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    auto* text = new QLabel(tr("Erst vorhersagen, dann sehen: die Szene erscheint nach der Antwort."), this);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    setAccessibleName(text->text());
    area->installEventFilter(this);
    hide();
}

void SceneCover::Cover(bool on)
{
    if (on) {
        setGeometry(parentWidget()->rect());
        show();
        raise();  // over the scene; the lesson panel is raised over it
    } else {
        hide();
    }
}

bool SceneCover::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

PixelMark::PixelMark(QWidget* area) : QWidget(area)
{
    MakeOverlay(this);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(255, 0, 255));
    setPalette(colours);
    setFixedSize(kRingOuter, kRingOuter);
    const QRect outer(0, 0, kRingOuter, kRingOuter);
    setMask(QRegion(outer).subtracted(QRegion(outer.adjusted(kRingWidth, kRingWidth, -kRingWidth, -kRingWidth))));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    area->installEventFilter(this);
    hide();
}

QPoint LessonPixelOnArea(QPoint pixel, QSize area, bool perspective, QSize frame)
{
    const QSizeF lesson(frame);
    const double scale = perspective ? area.height() / lesson.height() : area.width() / lesson.width();
    const QPointF fromMiddle = (QPointF(pixel) + QPointF(0.5, 0.5) - QPointF(lesson.width(), lesson.height()) / 2) * scale;
    return (QPointF(area.width(), area.height()) / 2 + fromMiddle).toPoint();
}

void PixelMark::Mark(QPoint pixel, bool perspective, QSize frame)
{
    pixel_ = pixel;
    perspective_ = perspective;
    frame_ = frame;
    Place();
    show();
    raise();
}

void PixelMark::Unmark()
{
    hide();
}

void PixelMark::Place()
{
    move(LessonPixelOnArea(pixel_, parentWidget()->size(), perspective_, frame_) - QPoint(kRingOuter / 2, kRingOuter / 2));
}

bool PixelMark::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        Place();
    return false;
}

}  // namespace kalv
