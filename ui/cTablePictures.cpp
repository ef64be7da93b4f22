#include "cTablePictures.h"

#include "cTablePainter.h"

#include <map>

namespace {

// Ratios come from the screen (1, 1.25, 2, ...); equal ones compare equal as they stand.
template <class Paint>
const QImage& cached(std::map<qreal, QImage>& cache, qreal ratio, Paint paint)
{
    auto found = cache.find(ratio);
    if (found == cache.end())
        found = cache.emplace(ratio, paint(ratio)).first;
    return found->second;
}

} // namespace

const QImage& cTablePictures::felt(qreal ratio)
{
    static std::map<qreal, QImage> cache;
    return cached(cache, ratio, &cTablePainter::felt);
}

const QImage& cTablePictures::payTable(qreal ratio)
{
    static std::map<qreal, QImage> cache;
    return cached(cache, ratio, &cTablePainter::payTable);
}
