#include "cTablePictures.h"

#include "cTablePainter.h"

#include <map>

namespace {

// Ratios come from the screen (1, 1.25, 2, ...); equal ones compare equal as they stand.
std::map<qreal, QImage>& kept(cTablePictures::Picture which)
{
    static std::map<qreal, QImage> felts, payTables;
    return which == cTablePictures::Felt ? felts : payTables;
}

} // namespace

QImage cTablePictures::paint(Picture which, qreal ratio)
{
    return which == Felt ? cTablePainter::felt(ratio) : cTablePainter::payTable(ratio);
}

const QImage& cTablePictures::picture(Picture which, qreal ratio)
{
    auto& cache = kept(which);
    auto found = cache.find(ratio);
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
    if (!image.isNull())
        kept(which).emplace(ratio, image);
}
