/*
 * Encodes frames as a looping GIF through giflib, with OutputFile receiving the bytes. Open writes
 * the header, one global colour table and the loop extension; Add then maps a frame's pixels to
 * palette indices row by row, and Commit closes the encoder before committing the file. The calls
 * must come in that order, since Add and Commit use the encoder that Open creates. A giflib
 * failure goes through Fail, which drops the encoder and cancels the output.
 */
#include "GifFile.h"


#include <gif_lib.h>

#include <cstring>

namespace kalv {
namespace {

// giflib compares the returned count with length, so 0 turns a failed write into a failed giflib
// call.
int WriteToFile(GifFileType* gif, const GifByteType* data, int length)
{
    auto* file = static_cast<OutputFile*>(gif->UserData);
    return file->Write(reinterpret_cast<const char*>(data), length) ? length : 0;
}

}  // namespace

void GifFile::Close::operator()(GifFileType* gif) const
{
    int error = 0;
    EGifCloseFile(gif, &error);
}

GifFile::GifFile(const QString& path, QSize size, std::vector<QRgb> palette)
    : file_(path), size_(size), map_(std::move(palette)), row_(static_cast<std::size_t>(size.width()))
{
}

GifFile::~GifFile()
{
    // Closing the encoder can still write through file_, so it comes before the cancel.
    gif_.reset();
    file_.Cancel();
}

bool GifFile::Fail(int gifError)
{
    // A failed write is the file's: the system's reason says more.
    error_ = !file_.Error().isEmpty() ? file_.Error() : QString::fromUtf8(GifErrorString(gifError));
    // Callers pass gif_->Error by value, so the code survives the encoder being freed here.
    gif_.reset();
    file_.Cancel();
    return false;
}

bool GifFile::Open()
{
    if (!file_.Open()) {
        error_ = file_.Error();
        return false;
    }
    int error = 0;
    gif_.reset(EGifOpen(&file_, WriteToFile, &error));
    if (!gif_)
        return Fail(error);
    EGifSetGifVersion(gif_.get(), true);

    // The colour table has a power-of-two size; unused entries stay black.
    const std::vector<QRgb>& colours = map_.Colours();
    // Doubles from 2, the smallest table a GIF can have: 5 colours give 2, 4, 8, leaving three
    // black entries.
    int tableSize = 2;
    while (tableSize < static_cast<int>(colours.size()))
        tableSize *= 2;
    std::vector<GifColorType> table(static_cast<std::size_t>(tableSize), GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < colours.size(); ++i)
        table[i] = GifColorType{static_cast<GifByteType>(qRed(colours[i])), static_cast<GifByteType>(qGreen(colours[i])),
                                static_cast<GifByteType>(qBlue(colours[i]))};
    ColorMapObject* map = GifMakeMapObject(tableSize, table.data());
    if (!map)
        return Fail(E_GIF_ERR_NOT_ENOUGH_MEM);
    const int described = EGifPutScreenDesc(gif_.get(), size_.width(), size_.height(), 8, 0, map);
    // The encoder keeps its own copy of the map, so this one is freed whether or not the call
    // succeeded.
    GifFreeMapObject(map);
    if (described != GIF_OK)
        return Fail(gif_->Error);

    // Played in a loop, as the window turns the scene without end.
    GifByteType application[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    // Sub-block id 1, then the repeat count as two bytes, low byte first; 0 means endless.
    GifByteType loop[] = {1, 0, 0};
    if (EGifPutExtensionLeader(gif_.get(), APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
        EGifPutExtensionBlock(gif_.get(), sizeof application, application) != GIF_OK ||
        EGifPutExtensionBlock(gif_.get(), sizeof loop, loop) != GIF_OK || EGifPutExtensionTrailer(gif_.get()) != GIF_OK)
        return Fail(gif_->Error);
    return true;
}

bool GifFile::Add(const QImage& frame)
{
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = kDelay;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif_.get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) != GIF_OK ||
        EGifPutImageDesc(gif_.get(), 0, 0, size_.width(), size_.height(), false, nullptr) != GIF_OK)
        return Fail(gif_->Error);
    for (int y = 0; y < size_.height(); ++y) {
        // Fetched anew for each row because QImage pads rows to four bytes: 5 RGB888 pixels take
        // 15 bytes, but the next row starts at 16.
        const uchar* p = frame.constScanLine(y);
        for (int x = 0; x < size_.width(); ++x, p += 3)
            row_[static_cast<std::size_t>(x)] = map_.Index(p[0], p[1], p[2]);
        if (EGifPutLine(gif_.get(), row_.data(), size_.width()) != GIF_OK)
            return Fail(gif_->Error);
    }
    return true;
}

bool GifFile::Commit()
{
    int error = 0;
    // Released first, so that the deleter cannot close the handle a second time.
    GifFileType* gif = gif_.release();
    if (EGifCloseFile(gif, &error) != GIF_OK)
        return Fail(error);
    if (file_.Commit())
        return true;
    error_ = file_.Error();
    return false;
}

}  // namespace kalv
