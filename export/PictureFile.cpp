#include "PictureFile.h"

#include "OutputFile.h"

#include <QCoreApplication>

#include <png.h>

#include <csetjmp>
#include <new>

namespace kalv {
namespace {

struct PngSink {
    QByteArray bytes;
    bool outOfMemory = false;
};

void Append(png_structp png, png_bytep data, png_size_t size)
{
    auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
    bool failed = false;
    try {
        sink->bytes.append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    } catch (const std::bad_alloc&) {
        failed = true;
    }
    if (failed) {
        sink->outOfMemory = true;
        png_error(png, "out of memory");
    }
}

void NoFlush(png_structp) {}

// The library's own words would be printed besides ours: it only gives up.
void GiveUp(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void Unsaid(png_structp, png_const_charp) {}

// RGB888 or RGBA8888 rows into sink; false when the library gave up.
bool EncodePng(const QImage& image, PngSink& sink)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, GiveUp, Unsaid);
    if (png == nullptr)
        return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &sink, Append, NoFlush);
    const bool alpha = image.format() == QImage::Format_RGBA8888;
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Pictures of a scene are large flat areas and a few shaded objects: one
    // filter (each row against the row above) and zlib's fastest level
    // write them in a quarter of the time of the library's defaults (every
    // filter tried on every row, level 6), at about twice the size.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    for (int y = 0; y < image.height(); ++y)
        png_write_row(png, image.constScanLine(y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

QString WritePng(const QImage& image, const QString& path)
{
    // Encoded in memory first: the file then sees one write whose result is
    // checked, and the PNG library never meets a failing device.
    // Checked before the suffix: "folder/" is no name for "folder/.png".
    if (const QString problem = OutputNameProblem(path); !problem.isEmpty())
        return problem;
    const QImage rows = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    PngSink sink;
    sink.bytes.reserve(static_cast<qsizetype>(rows.sizeInBytes() / 16));
    if (!EncodePng(rows, sink)) {
        // As any other buffer of the picture's size that does not fit.
        if (sink.outOfMemory)
            throw std::bad_alloc();
        return QCoreApplication::translate("PictureFile", "das PNG ließ sich nicht kodieren");
    }
    return WriteWholeFile(sink.bytes, PngPath(path));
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
