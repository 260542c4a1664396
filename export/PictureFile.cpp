#include "PictureFile.h"

#include "OutputFile.h"

#include <QBuffer>
#include <QImageWriter>

namespace kalv {

QString WritePng(const QImage& image, const QString& path)
{
    // Encoded in memory first: the file then sees one write whose result is
    // checked, and the PNG library never meets a failing device (it would
    // print its own message besides ours).
    // Checked before the suffix: "folder/" is no name for "folder/.png".
    if (const QString problem = OutputNameProblem(path); !problem.isEmpty())
        return problem;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return writer.errorString();
    return WriteWholeFile(png, PngPath(path));
}

QString PngPath(const QString& path)
{
    if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) || IsStreamTarget(path))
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
