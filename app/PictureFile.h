#pragma once
// Writing a picture so that a failure leaves nothing behind: the PNG goes
// to a temporary file beside the target, which replaces it only when
// complete.

#include <QImage>
#include <QString>

namespace kalv {

// Empty on success, else the system's reason.
QString WritePng(const QImage& image, const QString& path);

// FILE.png -> FILE-001.png ... for the index-th of count frames; the
// number has at least three digits and as many as count needs.
QString FramePath(const QString& path, int index, int count);

}  // namespace kalv
