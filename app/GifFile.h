#pragma once
// An animated picture file for slides: frames of one size and one palette,
// 100 ms each (the timer's tick), repeated without end, encoded by giflib.
// Written through OutputFile: a file appears only when complete, a
// cancelled or failed one leaves nothing behind, and a pipe is streamed.

#include "OutputFile.h"
#include "Palette.h"

#include <QImage>
#include <QString>

#include <memory>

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
    bool Add(const QImage& frame);  // RGB888 of the file's size
    bool Commit();
    QString Error() const { return error_; }

private:
    struct Close {
        void operator()(GifFileType* gif) const;
    };
    bool Fail(int gifError);

    OutputFile file_;
    QSize size_;
    PaletteMap map_;
    std::unique_ptr<GifFileType, Close> gif_;
    std::vector<unsigned char> row_;
    QString error_;
};

}  // namespace kalv
