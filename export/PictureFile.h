#pragma once
// Writing a picture so that a failure leaves nothing behind: the PNG is
// made in memory, then written as OutputFile writes any output.

#include <QImage>
#include <QString>

namespace kalv {

// Empty on success, else the reason in one line (German where the system's
// own words would mislead, as for a full disk). On failure the target is
// as it was before, missing or the old picture, and no temporary file is
// left. Written under PngPath(path).
QString WritePng(const QImage& image, const QString& path);

// The name a picture is saved under: path, with ".png" appended when it
// does not end so (in any case) and does not name a device or a pipe.
QString PngPath(const QString& path);

// FILE.png -> FILE-001.png ... for the index-th of count frames; the
// number has at least three digits and as many as count needs.
QString FramePath(const QString& path, int index, int count);

}  // namespace kalv
