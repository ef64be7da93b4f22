#pragma once

#include <QImage>
#include <QRect>

#include <algorithm>
#include <map>

// How sharp the edges of a picture are, for the tests that compare painted pictures with text.

inline int luma(QRgb c)
{
    return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000;
}

// How soft the edges in an area are: along each row, every change from the background to the ink
// (or back) is counted with the pixels it passes through that are neither, and the mean of those
// counts is returned. The ink is the darkest or the brightest colour, whichever lies farther from
// the background (white captions on the felt). A picture drawn at the screen's resolution has about one such pixel per
// edge; one enlarged from a coarser grid has about two.
struct Edges {
    int count = 0;
    double meanSoftPixels = 0;
};

inline Edges measureEdges(const QImage& image, const QRect& area)
{
    std::map<QRgb, int> seen;
    int darkest = 255, brightest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            ++seen[c];
            darkest = std::min(darkest, luma(c));
            brightest = std::max(brightest, luma(c));
        }
    QRgb background = 0;
    int most = 0;
    for (const auto& [colour, n] : seen)
        if (n > most) {
            most = n;
            background = colour;
        }
    const double paper = luma(background);
    const double ink = paper - darkest >= brightest - paper ? darkest : brightest;
    auto kind = [&](QRgb c) { // 0 ink, 1 background, -1 in between
        const double t = (luma(c) - ink) / (paper - ink);
        return t < 0.1 ? 0 : t > 0.9 ? 1 : -1;
    };

    Edges edges;
    long soft = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int last = -1, between = 0;
        for (int x = area.left(); x <= area.right(); ++x) {
            const int k = kind(image.pixel(x, y));
            if (k < 0) {
                ++between;
                continue;
            }
            if (last >= 0 && k != last) {
                ++edges.count;
                soft += between;
            }
            last = k;
            between = 0;
        }
    }
    edges.meanSoftPixels = edges.count ? static_cast<double>(soft) / edges.count : 0;
    return edges;
}

