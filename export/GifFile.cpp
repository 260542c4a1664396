/*
 * Turns frames of palette indices into a looping GIF, giflib writing the structure and GifLzw the
 * pixel codes. The order is Open, then Add for each frame, then Commit, as Add relies on the
 * handle and coder that Open creates. giflib's bytes pass through a callback into file_, which has
 * to stay in place while the handle lives. Add compares a frame with previous_ to write just what
 * changed, and giflib errors end in Fail, which keeps the reason and drops the output.
 */
#include "GifFile.h"


#include <gif_lib.h>

#include <QRect>

#include <algorithm>
#include <cstring>

namespace kalv {
namespace {

// giflib's output callback; UserData is the file_ pointer given to EGifOpen. giflib takes a count
// other than the length as a write error, so a failed write answers 0.
int WriteToFile(GifFileType* gif, const GifByteType* data, int length)
{
    auto* file = static_cast<OutputFile*>(gif->UserData);
    return file->Write(reinterpret_cast<const char*>(data), length) ? length : 0;
}

}  // namespace

// Closing may still write the trailer. Its error is dropped here, so Commit closes the handle
// itself to see it.
void GifFile::Close::operator()(GifFileType* gif) const
{
    int error = 0;
    EGifCloseFile(gif, &error);
}

GifFile::GifFile(const QString& path, QSize size, std::vector<QRgb> palette)
    : file_(path), size_(size), palette_(std::move(palette))
{
}

GifFile::~GifFile()
{
    // The handle goes first, because closing it may still write to file_.
    gif_.reset();
    file_.Cancel();
}

bool GifFile::Fail(int gifError)
{
    // A failed write is the file's: the system's reason says more.
    error_ = !file_.Error().isEmpty() ? file_.Error() : QString::fromUtf8(GifErrorString(gifError));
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
    // The extensions used below belong to GIF89a, so the version is set before the header goes out
    // with the screen description.
    EGifSetGifVersion(gif_.get(), true);

    // The colour table has a power-of-two size; unused entries stay black.
    const std::vector<QRgb>& colours = palette_;
    // For 5 colours the table grows 2, 4, 8 and the code size becomes 3; for 2 colours the table
    // stays at 2 while the code size keeps its minimum of 2.
    int tableSize = 2;
    while (tableSize < static_cast<int>(colours.size()))
        tableSize *= 2;
    while ((1 << codeSize_) < tableSize)
        ++codeSize_;
    lzw_ = std::make_unique<GifLzw>(codeSize_);
    std::vector<GifColorType> table(static_cast<std::size_t>(tableSize), GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < colours.size(); ++i)
        table[i] = GifColorType{static_cast<GifByteType>(qRed(colours[i])), static_cast<GifByteType>(qGreen(colours[i])),
                                static_cast<GifByteType>(qBlue(colours[i]))};
    ColorMapObject* map = GifMakeMapObject(tableSize, table.data());
    if (!map)
        return Fail(E_GIF_ERR_NOT_ENOUGH_MEM);
    const int described = EGifPutScreenDesc(gif_.get(), size_.width(), size_.height(), 8, 0, map);
    // giflib keeps its own copy of the map, so this one is freed on success and failure alike.
    GifFreeMapObject(map);
    if (described != GIF_OK)
        return Fail(gif_->Error);

    // Played in a loop, as the window turns the scene without end.
    GifByteType application[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    // Sub-block number 1, then the repeat count in two bytes, low one first; 0 means forever.
    GifByteType loop[] = {1, 0, 0};
    if (EGifPutExtensionLeader(gif_.get(), APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
        EGifPutExtensionBlock(gif_.get(), sizeof application, application) != GIF_OK ||
        EGifPutExtensionBlock(gif_.get(), sizeof loop, loop) != GIF_OK || EGifPutExtensionTrailer(gif_.get()) != GIF_OK)
        return Fail(gif_->Error);
    return true;
}

namespace {

// The smallest rectangle holding every pixel that differs from the frame
// before; a frame like the one before is one pixel.
QRect ChangedRect(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& now, QSize size)
{
    const auto width = static_cast<std::size_t>(size.width());
    auto row = [&](const std::vector<std::uint8_t>& frame, int y) { return frame.data() + static_cast<std::size_t>(y) * width; };
    auto same = [&](int y) { return std::memcmp(row(before, y), row(now, y), width) == 0; };
    int top = 0;
    while (top < size.height() && same(top))
        ++top;
    if (top == size.height())
        return QRect(0, 0, 1, 1);
    int bottom = size.height() - 1;
    // No lower bound is needed: row top is known to differ and stops the search.
    while (same(bottom))
        --bottom;
    // Both start at the opposite edge and only move outward, so a row is compared just outside the
    // span found so far. Differences at columns 3 and 7 give left 3 and right 7, a rectangle 5
    // wide.
    int left = size.width() - 1, right = 0;
    for (int y = top; y <= bottom; ++y) {
        const std::uint8_t* a = row(before, y);
        const std::uint8_t* b = row(now, y);
        int x = 0;
        while (x < left && a[x] == b[x])
            ++x;
        left = std::min(left, x);
        x = size.width() - 1;
        while (x > right && a[x] == b[x])
            --x;
        right = std::max(right, x);
    }
    return QRect(QPoint(left, top), QPoint(std::max(left, right), bottom));
}

}  // namespace

bool GifFile::Add(const std::vector<std::uint8_t>& indices)
{
    const QRect rect = previous_.empty() ? QRect(QPoint(0, 0), size_) : ChangedRect(previous_, indices, size_);
    GraphicsControlBlock control{};
    // Leaving the frame in place lets the next rectangle cover only what changed.
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = kDelay;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif_.get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) != GIF_OK ||
        EGifPutImageDesc(gif_.get(), rect.x(), rect.y(), rect.width(), rect.height(), false, nullptr) != GIF_OK)
        return Fail(gif_->Error);

    // The rectangle's rows one after another: the frame's own when it is as
    // wide as the frame.
    const auto width = static_cast<std::size_t>(size_.width());
    const std::uint8_t* first = indices.data() + static_cast<std::size_t>(rect.y()) * width + static_cast<std::size_t>(rect.x());
    const std::size_t count = static_cast<std::size_t>(rect.width()) * static_cast<std::size_t>(rect.height());
    if (rect.width() != size_.width()) {
        changed_.resize(count);
        for (int y = 0; y < rect.height(); ++y)
            std::memcpy(changed_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rect.width()),
                        first + static_cast<std::size_t>(y) * width, static_cast<std::size_t>(rect.width()));
        first = changed_.data();
    }
    coded_.clear();
    lzw_->Encode(first, count, coded_);
    // The image description wrote the code size; the codes follow in
    // blocks of at most 255 bytes, each after its length.
    GifByteType block[256];
    for (std::size_t at = 0; at < coded_.size(); at += 255) {
        const std::size_t n = std::min<std::size_t>(255, coded_.size() - at);
        block[0] = static_cast<GifByteType>(n);
        std::memcpy(block + 1, coded_.data() + at, n);
        if (EGifPutCodeNext(gif_.get(), block) != GIF_OK)
            return Fail(gif_->Error);
    }
    // Null writes the empty block that ends the image data; without it giflib refuses the next
    // image description.
    if (EGifPutCodeNext(gif_.get(), nullptr) != GIF_OK)
        return Fail(gif_->Error);
    previous_ = indices;
    return true;
}

bool GifFile::Commit()
{
    int error = 0;
    // Ownership is given up first because EGifCloseFile frees the handle, and the deleter must not
    // close it again.
    GifFileType* gif = gif_.release();
    if (EGifCloseFile(gif, &error) != GIF_OK)
        return Fail(error);
    // The file is whole only once the close has written the trailer, so it is committed last.
    if (file_.Commit())
        return true;
    error_ = file_.Error();
    return false;
}

}  // namespace kalv
