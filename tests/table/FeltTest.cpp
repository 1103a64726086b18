#include <QCoreApplication>
#include <QImage>

namespace {

/// How far either side of the middle the stitching is looked at, in points: well clear of the rail's seams.
constexpr int REACH_POINTS = 20;

/// The whole picture near the middle, along one row: the shipped left half, then its mirror image, in grey.
QList<int> acrossTheMiddle(const QImage& half, int row, int reach) {
    QList<int> grey;
    for (int x = half.width() - reach; x < half.width(); ++x)
        grey << qGray(half.pixel(x, row));
    for (int x = half.width() - 1; x >= half.width() - reach; --x)
        grey << qGray(half.pixel(x, row));
    return grey;
}

/// How far apart the least and the most of them lie.
int spread(const QList<int>& values) {
    const auto [least, most] = std::ranges::minmax(values);
    return most - least;
}

/// The lengths of the stitches and of the gaps along a row, leaving out the two that the ends cut.
std::pair<QList<int>, QList<int>> stitchesAndGaps(const QList<int>& grey) {
    const auto [least, most] = std::ranges::minmax(grey);
    const int middle = (least + most) / 2;
    QList<int> stitches;
    QList<int> gaps;
    for (qsizetype start = 0, end = 0; start < grey.size(); start = end) {
        const bool stitch = grey[start] > middle;
        for (end = start; end < grey.size() && (grey[end] > middle) == stitch; ++end) {
        }
        if (start > 0 && end < grey.size())
            (stitch ? stitches : gaps) << static_cast<int>(end - start);
    }
    return {stitches, gaps};
}

} // namespace

// The table draws the felt's right half as the mirror image of its left. The stitching on the rail must still run
// as one even line across the middle, at the top and at the bottom: no stitch or gap there unlike the others.
TEST(Felt, TheRailsStitchingRunsEvenlyAcrossTheMirroredMiddle) {
    for (const int scale : {2, 4}) {
        const QImage half(
            QString("%1/assets/gfx/%2x/main/background.png").arg(QCoreApplication::applicationDirPath()).arg(scale));
        ASSERT_FALSE(half.isNull()) << scale;
        const int reach = REACH_POINTS * scale;
        // In the top and the bottom third, the stitching is the row that changes most along itself.
        for (const int band : {0, 2}) {
            QList<int> stitching;
            int most = -1;
            for (int row = band * half.height() / 3; row < (band + 1) * half.height() / 3; ++row) {
                if (QList<int> grey = acrossTheMiddle(half, row, reach); spread(grey) > most) {
                    most = spread(grey);
                    stitching = std::move(grey);
                }
            }
            const auto [stitches, gaps] = stitchesAndGaps(stitching);
            ASSERT_GE(stitches.size(), 4) << scale << "x, band " << band;
            EXPECT_LE(spread(stitches), 1) << scale << "x, band " << band << ": " << testing::PrintToString(stitches);
            EXPECT_LE(spread(gaps), 1) << scale << "x, band " << band << ": " << testing::PrintToString(gaps);
        }
    }
}
