// The felt and the pay table painted at a fractional scale: at the screen's own resolution, with
// its device pixel ratio, not a smaller picture resampled.

#include "EdgeMeasure.h"
#include "UiTestSupport.h"
#include "ui/cTablePainter.h"
#include "ui/cTablePictures.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QtMath>

#include <cstdio>

namespace {

// The 100 % picture brought to `ratio` as a screen would show it without a picture of its own.
QImage resampledFromPlain(const QImage& plain, qreal ratio)
{
    QImage out = plain.scaled((QSizeF(plain.size()) * ratio).toSize(), Qt::IgnoreAspectRatio,
                              Qt::SmoothTransformation);
    out.setDevicePixelRatio(ratio);
    return out;
}

QRect deviceRect(const QRect& window, qreal ratio)
{
    return QRect(QPoint(qFloor(window.left() * ratio), qFloor(window.top() * ratio)),
                 QPoint(qCeil((window.right() + 1) * ratio) - 1, qCeil((window.bottom() + 1) * ratio) - 1));
}

// Rows of the black strip under the buttons at column x that are neither pure black nor pure white.
int greyRowsBelow(const QImage& felt, int x, int fromRow)
{
    int grey = 0;
    for (int y = fromRow; y < felt.height(); ++y) {
        const QRgb c = felt.pixel(x, y) | 0xff000000u;
        grey += c != qRgb(0, 0, 0) && c != qRgb(255, 255, 255);
    }
    return grey;
}

} // namespace

TEST(TablePictures, AtAFractionalScaleArePaintedAtThatResolutionNotResampled)
{
    ensureApplication();
    constexpr qreal ratio = 1.25;
    const QImage& felt = cTablePictures::felt(ratio);
    const QImage& payTable = cTablePictures::payTable(ratio);
    EXPECT_EQ(felt.devicePixelRatio(), ratio);
    EXPECT_EQ(felt.size(), QSize(750, 750)) << "600 window pixels at 125 %";
    EXPECT_EQ(payTable.devicePixelRatio(), ratio);
    EXPECT_EQ(payTable.size(), QSize(224, 258)) << "179 x 206 window pixels, rounded up";
    EXPECT_EQ(&cTablePictures::felt(ratio), &felt) << "painted once a ratio";

    const QImage feltFromPlain = resampledFromPlain(cTablePictures::felt(1), ratio);
    const QImage payTableFromPlain = resampledFromPlain(cTablePictures::payTable(1), ratio);

    // The two rules above the black strip each fall on one whole device row; resampled they smear.
    const int strip = qFloor(556 * ratio);
    for (int x : {10, 300, 740})
        EXPECT_EQ(greyRowsBelow(felt, x, strip), 0) << "column " << x;
    EXPECT_GT(greyRowsBelow(feltFromPlain, 300, strip), 0) << "the check tells a resampled felt apart";

    // Captions on the felt and the pay table's words: edges as a picture drawn at this resolution
    // has them, clearly sharper than the 100 % picture resampled.
    struct Area {
        const char* name;
        const QImage& painted;
        const QImage& fromPlain;
        QRect window;
    };
    const Area areas[] = {
        {"DEALER HAS", felt, feltFromPlain, QRect(29, 70, 62, 13)},
        {"BALANCE:", felt, feltFromPlain, QRect(454, 136, 50, 13)},
        {"pay table rows", payTable, payTableFromPlain, QRect(4, 30, 170, 60)},
    };
    for (const Area& a : areas) {
        const Edges painted = measureEdges(a.painted, deviceRect(a.window, ratio));
        const Edges fromPlain = measureEdges(a.fromPlain, deviceRect(a.window, ratio));
        std::printf("%s at 125 %%: soft pixels per edge painted %.2f (%d edges), resampled %.2f (%d edges)\n",
                    a.name, painted.meanSoftPixels, painted.count, fromPlain.meanSoftPixels, fromPlain.count);
        EXPECT_GT(painted.count, 20) << a.name;
        EXPECT_LT(painted.meanSoftPixels, fromPlain.meanSoftPixels - 0.3) << a.name;
    }
}

// The window paints later changes piece by piece rather than keeping the whole felt: each piece
// must be the very pixels of the whole, at every scale, wherever it falls (through a caption, the
// title, the rules under the buttons, the picture's edge), or seams would show.
TEST(TablePictures, AFeltPieceIsThatPieceOfTheWholeAtEveryScale)
{
    ensureApplication();
    const QRect windowParts[] = {
        {0, 0, 600, 600},    // all of it
        {29, 70, 62, 13},    // "DEALER HAS"
        {40, 20, 37, 20},    // part of the title
        {454, 136, 50, 13},  // "BALANCE:"
        {400, 550, 31, 12},  // the rules over the black strip
        {31, 93, 71, 96},    // a card's place on the dealer's outline
        {597, 597, 3, 3},    // the last corner
        {101, 333, 1, 1},    // a single pixel
    };
    for (qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        const QImage whole = cTablePainter::felt(ratio);
        for (const QRect& window : windowParts) {
            const QRect part = deviceRect(window, ratio) & whole.rect();
            const QImage piece = cTablePainter::feltPart(ratio, part);
            ASSERT_EQ(piece.size(), part.size());
            EXPECT_EQ(piece.devicePixelRatio(), ratio);
            EXPECT_TRUE(piece == whole.copy(part).convertToFormat(piece.format()))
                << "ratio " << ratio << ", window pixels " << window.x() << "," << window.y() << " "
                << window.width() << "x" << window.height();
        }
    }
}
