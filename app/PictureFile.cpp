#include "PictureFile.h"

#include "WriteFailure.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QSaveFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace kalv {
namespace {

QString Reason(const QFileDevice& file, int error)
{
    return IsDiskFull(error) ? WriteFailureReason(error) : file.errorString();
}

// A device or a pipe (/dev/stdout, /dev/full) can only be written, not
// replaced: a file saved beside it and renamed would take its place.
bool IsStream(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode) &&
           !S_ISDIR(status.st_mode);
}

// Every byte written so far handed to the system and, for a file, on the
// disk; a pipe or a device cannot be synced, and need not be.
bool FlushToDisk(QFileDevice& file)
{
    errno = 0;
    if (!file.flush())
        return false;
    return ::fsync(file.handle()) == 0 || errno == EINVAL || errno == EROFS;
}

bool WriteAll(QFileDevice& file, const QByteArray& bytes)
{
    errno = 0;
    return file.write(bytes) == bytes.size() && FlushToDisk(file);
}

QString WriteStream(const QString& path, const QByteArray& png)
{
    QFile stream(path);
    errno = 0;
    if (!stream.open(QIODevice::WriteOnly))
        return Reason(stream, errno);
    if (!WriteAll(stream, png))
        return Reason(stream, errno);
    return {};
}

}  // namespace

QString WritePng(const QImage& image, const QString& path)
{
    // Encoded in memory first: the file then sees one write whose result is
    // checked, and the PNG library never meets a failing device (it would
    // print its own message besides ours).
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return writer.errorString();
    return WriteWholeFile(png, PngPath(path));
}

QString WriteWholeFile(const QByteArray& bytes, const QString& target)
{
    if (IsStream(target))
        return WriteStream(target, bytes);
    QSaveFile file(target);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return Reason(file, errno);
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const QString reason = Reason(file, errno);
        file.cancelWriting();
        return reason;
    }
    return CommitWholeFile(file);
}

QString CommitWholeFile(QSaveFile& file)
{
    // In this toolkit commit() does not report an error in the last chunk
    // it flushes while closing, and would rename a cut-off file over the
    // target: every byte is flushed and synced here, before committing.
    if (!FlushToDisk(file)) {
        const QString reason = Reason(file, errno);
        file.cancelWriting();
        return reason;
    }
    errno = 0;
    if (!file.commit())
        return Reason(file, errno);
    return {};
}

QString PngPath(const QString& path)
{
    if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) || IsStream(path))
        return path;
    return path + QLatin1String(".png");
}

QString FramePath(const QString& path, int index, int count)
{
    const QString base = path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) ? path.chopped(4) : path;
    const int digits = std::max(3, static_cast<int>(QString::number(count).size()));
    return QStringLiteral("%1-%2.png").arg(base).arg(index, digits, 10, QLatin1Char('0'));
}

}  // namespace kalv
