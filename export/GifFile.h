#pragma once
// An animated picture file for slides: frames of one size and one palette,
// 100 ms each (the timer's tick), repeated without end, encoded by giflib.
// Written through OutputFile: a file appears only when complete, a
// cancelled or failed one leaves nothing behind, and a pipe is streamed.

#include "OutputFile.h"
#include "Palette.h"
#include "GifLzw.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

struct GifFileType;

namespace kalv {

class GifFile {
public:
    // Frame delay in hundredths of a second: one timer tick.
    static constexpr int kDelay = 10;

    GifFile(const QString& path, QSize size, std::vector<QRgb> palette);
    ~GifFile();  // without Commit: nothing is left
    GifFile(const GifFile&) = delete;
    GifFile& operator=(const GifFile&) = delete;

    // Each returns false on failure; Error() then says why.
    bool Open();
    // A frame of palette indices, the file's size, top row first. giflib
    // writes the file's structure; a frame after the first holds only the
    // rectangle that changed (the rest stays from the frame before), its
    // codes from GifLzw.
    bool Add(const std::vector<std::uint8_t>& indices);
    bool Commit();
    QString Error() const { return error_; }

private:
    struct Close {
        void operator()(GifFileType* gif) const;
    };
    bool Fail(int gifError);

    OutputFile file_;
    QSize size_;
    std::vector<QRgb> palette_;
    std::unique_ptr<GifFileType, Close> gif_;
    int codeSize_ = 2;  // bits of an index as coded, at least 2
    std::unique_ptr<GifLzw> lzw_;
    std::vector<std::uint8_t> previous_;  // the frame before, as shown
    std::vector<std::uint8_t> changed_;   // the rectangle to code, when narrower than the frame
    std::vector<std::uint8_t> coded_;
    QString error_;
};

}  // namespace kalv
