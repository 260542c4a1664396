#pragma once
// Writing a picture so that a failure leaves nothing behind: the PNG is
// made in memory, then goes to a temporary file beside the target, which
// replaces it only when every byte has reached the disk.

#include <QImage>
#include <QString>

class QSaveFile;

namespace kalv {

// Empty on success, else the reason in one line (German where the system's
// own words would mislead, as for a full disk). On failure the target is
// as it was before, missing or the old picture, and no temporary file is
// left. Written under PngPath(path).
QString WritePng(const QImage& image, const QString& path);

// The same for any file made in memory (a lesson): written whole or not at all.
QString WriteWholeFile(const QByteArray& bytes, const QString& target);
// For a file written piece by piece (an animation): every byte flushed and
// on the disk before the file replaces the target; on failure it is
// cancelled and the reason returned, else empty.
QString CommitWholeFile(QSaveFile& file);

// The name a picture is saved under: path, with ".png" appended when it
// does not end so (in any case) and does not name a device or a pipe.
QString PngPath(const QString& path);

// FILE.png -> FILE-001.png ... for the index-th of count frames; the
// number has at least three digits and as many as count needs.
QString FramePath(const QString& path, int index, int count);

}  // namespace kalv
