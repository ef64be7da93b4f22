/*
 * Writes images as 8-bit GIFs through giflib with a palette taken from the image itself.
 * buildPalette counts each colour with its alpha forced opaque; 256 or fewer distinct colours
 * become the palette directly, otherwise the most frequent are kept exactly and medianCut fills
 * the remaining slots. write() maps each distinct colour once to its nearest palette entry,
 * caching the index, then streams the rows to the file. The colour map is freed on every return
 * path.
 */
#include "cGifWriter.h"

#include <gif_lib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

constexpr int kPaletteSize = 256;
// Colours covering at least this many pixels are kept exactly, up to kExactSlots of them.
constexpr int kExactMinCount = 12;
constexpr int kExactSlots = 96;

struct Entry {
    QRgb colour;
    int count;
};

int channel(QRgb c, int axis)
{
    return axis == 0 ? qRed(c) : axis == 1 ? qGreen(c) : qBlue(c);
}

// Splits the entries into at most `boxes` groups by weighted median cut and returns each
// group's weighted mean colour.
std::vector<QRgb> medianCut(std::vector<Entry> entries, int boxes)
{
    // The loop ends at `boxes` groups or when no group has two entries with any spread, so fewer
    // colours can come back.
    struct Box {
        std::vector<Entry> items;
    };
    std::vector<Box> work;
    if (!entries.empty())
        work.push_back({std::move(entries)});
    while (static_cast<int>(work.size()) < boxes) {
        // Split the box with the widest weighted spread.
        int best = -1;
        long bestScore = 0;
        int bestAxis = 0;
        for (int b = 0; b < static_cast<int>(work.size()); ++b) {
            const auto& items = work[b].items;
            if (items.size() < 2)
                continue;
            long weight = 0;
            for (const auto& e : items)
                weight += e.count;
            for (int axis = 0; axis < 3; ++axis) {
                int lo = 255, hi = 0;
                for (const auto& e : items) {
                    lo = std::min(lo, channel(e.colour, axis));
                    hi = std::max(hi, channel(e.colour, axis));
                }
                // The score is the channel range times 1 + floor(sqrt(weight)): a range of 40 over
                // 100 pixels scores 440; a zero range never beats the starting 0.
                const long score = static_cast<long>(hi - lo) * (1 + static_cast<long>(std::sqrt(weight)));
                if (score > bestScore) {
                    bestScore = score;
                    best = b;
                    bestAxis = axis;
                }
            }
        }
        if (best < 0)
            break;
        auto items = std::move(work[best].items);
        std::sort(items.begin(), items.end(), [bestAxis](const Entry& a, const Entry& b) {
            return channel(a.colour, bestAxis) < channel(b.colour, bestAxis);
        });
        // The cut is the first point where the running count reaches half the total; it stays
        // between 1 and size - 1, so both halves are non-empty. Counts 5, 1, 1, 1 (total 8) cut
        // after the first entry.
        long total = 0;
        for (const auto& e : items)
            total += e.count;
        long run = 0;
        size_t cut = 1;
        for (size_t i = 0; i + 1 < items.size(); ++i) {
            run += items[i].count;
            cut = i + 1;
            if (run * 2 >= total)
                break;
        }
        work[best].items.assign(items.begin(), items.begin() + static_cast<long>(cut));
        work.push_back({std::vector<Entry>(items.begin() + static_cast<long>(cut), items.end())});
    }
    // Every group is non-empty, so w is never 0; empty input yields an empty list.
    std::vector<QRgb> out;
    for (const auto& box : work) {
        double r = 0, g = 0, b = 0, w = 0;
        for (const auto& e : box.items) {
            r += qRed(e.colour) * e.count;
            g += qGreen(e.colour) * e.count;
            b += qBlue(e.colour) * e.count;
            w += e.count;
        }
        out.push_back(qRgb(static_cast<int>(r / w + 0.5), static_cast<int>(g / w + 0.5),
                           static_cast<int>(b / w + 0.5)));
    }
    return out;
}

// Squared distance weighted 3, 4 and 2 for red, green and blue; ties keep the lower index, and an
// empty palette gives 0.
int nearest(const QVector<QRgb>& palette, QRgb c)
{
    int best = 0;
    long bestDist = -1;
    for (int i = 0; i < palette.size(); ++i) {
        const long dr = qRed(c) - qRed(palette[i]);
        const long dg = qGreen(c) - qGreen(palette[i]);
        const long db = qBlue(c) - qBlue(palette[i]);
        const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (bestDist < 0 || d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return best;
}

} // namespace

QVector<QRgb> cGifWriter::buildPalette(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> histogram;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++histogram[line[x] | 0xff000000u];
    }
    std::vector<Entry> entries;
    for (const auto& [colour, count] : histogram)
        entries.push_back({colour, count});
    QVector<QRgb> palette;
    // With 256 or fewer distinct colours every colour is kept, in the map's ascending order.
    if (entries.size() <= kPaletteSize) {
        for (const auto& e : entries)
            palette.push_back(e.colour);
        return palette;
    }
    // The stable sort keeps equal counts in ascending colour order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.count > b.count; });
    size_t exact = 0;
    // At most 96 colours, each covering at least 12 pixels, are kept exactly; the remaining slots
    // go to median cut over every other colour.
    while (exact < entries.size() && exact < kExactSlots && entries[exact].count >= kExactMinCount)
        palette.push_back(entries[exact++].colour);
    const std::vector<Entry> rest(entries.begin() + static_cast<long>(exact), entries.end());
    for (QRgb c : medianCut(rest, kPaletteSize - palette.size()))
        palette.push_back(c);
    return palette;
}

bool cGifWriter::write(const QImage& source, const QString& path, QString* error)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const QVector<QRgb> palette = buildPalette(image);

    // The cache means each distinct colour is searched for only once.
    std::map<QRgb, int> lookup;
    std::vector<GifByteType> pixels(static_cast<size_t>(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x] | 0xff000000u;
            auto it = lookup.find(c);
            if (it == lookup.end())
                it = lookup.emplace(c, nearest(palette, c)).first;
            pixels[static_cast<size_t>(y) * image.width() + x] = static_cast<GifByteType>(it->second);
        }
    }

    // The map is always 256 entries to match the 8-bit depth; unused slots stay zero.
    GifColorType colours[kPaletteSize] = {};
    for (int i = 0; i < palette.size(); ++i)
        colours[i] = {static_cast<GifByteType>(qRed(palette[i])),
                      static_cast<GifByteType>(qGreen(palette[i])),
                      static_cast<GifByteType>(qBlue(palette[i]))};
    ColorMapObject* map = GifMakeMapObject(kPaletteSize, colours);

    int status = 0;
    GifFileType* gif = EGifOpenFileName(path.toLocal8Bit().constData(), false, &status);
    auto fail = [&](int code) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, QString::fromUtf8(GifErrorString(code)));
        GifFreeMapObject(map);
        return false;
    };
    if (!gif)
        return fail(status);
    // Colour resolution 8, background index 0, the global map; one full-frame image, not
    // interlaced, without a local map.
    bool ok = EGifPutScreenDesc(gif, image.width(), image.height(), 8, 0, map) != GIF_ERROR
              && EGifPutImageDesc(gif, 0, 0, image.width(), image.height(), false, nullptr) != GIF_ERROR;
    for (int y = 0; ok && y < image.height(); ++y)
        ok = EGifPutLine(gif, pixels.data() + static_cast<size_t>(y) * image.width(), image.width())
             != GIF_ERROR;
    // The error is taken before closing because closing frees gif; a close failure is reported
    // ahead of a write failure.
    const int writeError = gif->Error;
    if (EGifCloseFile(gif, &status) == GIF_ERROR)
        return fail(status);
    if (!ok)
        return fail(writeError);
    GifFreeMapObject(map);
    return true;
}
