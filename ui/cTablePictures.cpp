/*
 * Keeps the painted felt and pay table in one map per picture, keyed by device pixel ratio, and
 * paints a ratio through cTablePainter the first time picture() asks for it. An optional
 * between-runs cache, set by keepBetweenRuns, lets takeFromEarlierRun load a stored image into the
 * map and lets keepForLaterRuns write one. keep never replaces an entry, and forget erases one so
 * that the next request paints it afresh.
 */
#include "cTablePictures.h"

#include "cPictureCache.h"
#include "cTablePainter.h"

#include <QtMath>

#include <optional>

#include <map>

namespace {

// Ratios come from the screen (1, 1.25, 2, ...); equal ones compare equal as they stand.
std::map<qreal, QImage>& kept(cTablePictures::Picture which)
{
    // Function-local statics, made on the first call: one map for the felt and one for the pay
    // table.
    static std::map<qreal, QImage> felts, payTables;
    return which == cTablePictures::Felt ? felts : payTables;
}

// Where pictures are kept between runs; none until the program says.
std::optional<cPictureCache>& betweenRuns()
{
    // Empty until keepBetweenRuns. A later call replaces the cache with one for the new folder.
    static std::optional<cPictureCache> cache;
    return cache;
}

QString fileName(cTablePictures::Picture which)
{
    return which == cTablePictures::Felt ? QStringLiteral("felt") : QStringLiteral("pay-table");
}

QStringList texts(cTablePictures::Picture which)
{
    return which == cTablePictures::Felt ? cTablePainter::feltTexts() : cTablePainter::payTableTexts();
}

} // namespace

void cTablePictures::keepBetweenRuns(const QString& folder)
{
    betweenRuns().emplace(folder);
}

bool cTablePictures::keepsBetweenRuns()
{
    return betweenRuns().has_value();
}

QSize cTablePictures::deviceSize(Picture which, qreal ratio)
{
    const QSize size = which == Felt ? cTablePainter::feltSize : cTablePainter::payTableSize;
    // Rounded up to whole device pixels: at 1.25 the felt's 600 becomes 750, and the pay table's
    // 179 x 206 (223.75 x 257.5) becomes 224 x 258.
    return {qCeil(size.width() * ratio), qCeil(size.height() * ratio)};
}

bool cTablePictures::takeFromEarlierRun(Picture which, qreal ratio)
{
    // A picture already in memory counts as taken, and the cache is not read.
    if (has(which, ratio))
        return true;
    if (!betweenRuns())
        return false;
    // The lookup is given the picture's texts and its expected device size as well as its name and
    // ratio. A null result means nothing fitted.
    QImage found = betweenRuns()->find(fileName(which), ratio, texts(which), deviceSize(which, ratio));
    if (found.isNull())
        return false;
    keep(which, ratio, found);
    return true;
}

bool cTablePictures::keepForLaterRuns(Picture which, qreal ratio, const QImage& image)
{
    // With no cache this short-circuits to false and writes nothing.
    return betweenRuns() && betweenRuns()->keep(fileName(which), ratio, texts(which), image);
}

QImage cTablePictures::paint(Picture which, qreal ratio)
{
    return which == Felt ? cTablePainter::felt(ratio) : cTablePainter::payTable(ratio);
}

const QImage& cTablePictures::picture(Picture which, qreal ratio)
{
    auto& cache = kept(which);
    auto found = cache.find(ratio);
    // Paints only when the ratio is missing. std::map nodes do not move, so the returned reference
    // lasts until forget erases that ratio.
    if (found == cache.end())
        found = cache.emplace(ratio, paint(which, ratio)).first;
    return found->second;
}

bool cTablePictures::has(Picture which, qreal ratio)
{
    return kept(which).count(ratio) != 0;
}

void cTablePictures::keep(Picture which, qreal ratio, const QImage& image)
{
    // emplace leaves an existing entry untouched, so the picture kept first wins. A null image is
    // never kept, so picture() still paints.
    if (!image.isNull())
        kept(which).emplace(ratio, image);
}

void cTablePictures::forget(Picture which, qreal ratio)
{
    kept(which).erase(ratio);
}
