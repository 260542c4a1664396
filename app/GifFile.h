#pragma once
// An animated picture file for slides: frames of one size and one palette,
// 100 ms each (the timer's tick), repeated without end, encoded by giflib.
// Written through QSaveFile, so the target appears only when complete and
// a cancelled or failed file leaves nothing behind.

#include "Palette.h"

#include <QImage>
#include <QSaveFile>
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

    QSaveFile file_;
    QSize size_;
    PaletteMap map_;
    std::unique_ptr<GifFileType, Close> gif_;
    std::vector<unsigned char> row_;
    QString error_;
};

}  // namespace kalv
