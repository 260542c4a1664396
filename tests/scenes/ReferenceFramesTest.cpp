// Whole frames against the pictures in tests/reference: every example, both
// parities of Value1, both projections, turned views and the sequences in
// which one example's state carries into the next. Anything that changes the
// picture - a colour, a tessellation, a text line, an edge - fails here and
// leaves the seen frame and a difference picture in the build directory.

#include "ReferenceFrames.h"

#include <gtest/gtest.h>

#include <QDir>

namespace kalv {
namespace {

using test::ReferenceCase;

// llvmpipe is exact on one machine; the tolerance leaves room for another
// CPU's rounding in the lighting (a unit or two), never for a changed picture.
constexpr int kChannelTolerance = 4;
// Pixels allowed beyond it: an edge pixel or two whose coverage rounds the
// other way elsewhere. A swapped word of text differs in well over a hundred.
constexpr int kPixelsAllowedToDiffer = 12;

class ReferenceFrame : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(ReferenceFrame, MatchesTheStoredPicture)
{
    const ReferenceCase& c = GetParam();
    const QString stored = test::ReferencePath(QStringLiteral(KALVEROTINEN_REFERENCE_DIR), c);
    const QImage reference(stored);
    ASSERT_FALSE(reference.isNull()) << "no picture at " << stored.toStdString()
                                     << "; scripts/regenerate-references.sh draws it";

    const QImage seen = test::DrawReferenceCase(c);
    const test::FrameDifference d = test::CompareFrames(seen, reference, kChannelTolerance);
    if (d.differing > kPixelsAllowedToDiffer) {
        const QDir out(QStringLiteral(KALVEROTINEN_DIFF_DIR));
        out.mkpath(QStringLiteral("."));
        seen.save(out.filePath(QString::fromLatin1(c.name) + QStringLiteral("-seen.png")));
        if (!d.picture.isNull())
            d.picture.save(out.filePath(QString::fromLatin1(c.name) + QStringLiteral("-diff.png")));
    }
    EXPECT_LE(d.differing, kPixelsAllowedToDiffer)
        << c.name << ": " << d.differing << " pixels differ by more than " << kChannelTolerance
        << " (largest difference " << d.largest << "); seen frame and difference picture in "
        << KALVEROTINEN_DIFF_DIR;
}

INSTANTIATE_TEST_SUITE_P(Pictures, ReferenceFrame, ::testing::ValuesIn(test::ReferenceCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalv
