#include "cCachedControlStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionProgressBar>

#include <algorithm>
#include <cstring>

cCachedControlStyle::cCachedControlStyle(QStyle* base) : QProxyStyle(base) {}

QStyle* cCachedControlStyle::shared()
{
    static QPointer<cCachedControlStyle> style;
    if (!style) {
        style = new cCachedControlStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    return style;
}

bool cCachedControlStyle::Look::sameLook(const Look& other) const
{
    return element == other.element && size == other.size && state == other.state &&
           direction == other.direction && palette == other.palette && ratio == other.ratio &&
           features == other.features && minimum == other.minimum && maximum == other.maximum &&
           progress == other.progress && flags == other.flags && text == other.text &&
           font == other.font;
}

bool cCachedControlStyle::describe(ControlElement element, const QStyleOption* option,
                                   const QPainter* painter, Look& look)
{
    // A scaled or faded painter would not give the pixels of the style's own drawing.
    if (option->rect.isEmpty() || painter->opacity() != 1.0 ||
        painter->transform().type() > QTransform::TxTranslate)
        return false;
    look = Look{element, option->rect.size(), int(option->state), option->direction,
                option->palette.cacheKey(), painter->font(), painter->device()->devicePixelRatio(),
                0, {}, 0, 0, 0, 0, {}, {}, 0};
    if (element == CE_PushButton) {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (!button || !button->icon.isNull())
            return false;
        look.features = int(button->features);
        look.text = button->text;
        return true;
    }
    if (element == CE_ProgressBar) {
        const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
        // A busy bar (no range) animates, and is drawn afresh every time.
        if (!bar || bar->minimum == bar->maximum)
            return false;
        look.minimum = bar->minimum;
        look.maximum = bar->maximum;
        look.progress = bar->progress;
        look.flags = (bar->textVisible ? 1 : 0) | (bar->invertedAppearance ? 2 : 0) |
                     (bar->bottomToTop ? 4 : 0);
        if (bar->textVisible)
            look.text = bar->text;
        return true;
    }
    return false;
}

QImage cCachedControlStyle::drawLook(ControlElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget, const Look& look, int progress) const
{
    // Painted on an image of its own: kept looks are copies of it, without its paint engine.
    QImage pixels((QSizeF(look.size) * look.ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    pixels.setDevicePixelRatio(look.ratio);
    pixels.fill(Qt::transparent);
    // The painter starts out as the widget's own did: its font, pen, brush and hints.
    QPainter lookPainter(&pixels);
    lookPainter.setFont(painter->font());
    lookPainter.setPen(painter->pen());
    lookPainter.setBrush(painter->brush());
    lookPainter.setLayoutDirection(painter->layoutDirection());
    lookPainter.setRenderHints(painter->renderHints());
    if (element == CE_PushButton) {
        QStyleOptionButton atOrigin(*qstyleoption_cast<const QStyleOptionButton*>(option));
        atOrigin.rect.moveTopLeft({0, 0});
        QProxyStyle::drawControl(element, &atOrigin, &lookPainter, widget);
    } else {
        QStyleOptionProgressBar atOrigin(*qstyleoption_cast<const QStyleOptionProgressBar*>(option));
        atOrigin.rect.moveTopLeft({0, 0});
        atOrigin.progress = progress;
        QProxyStyle::drawControl(element, &atOrigin, &lookPainter, widget);
    }
    return pixels;
}

void cCachedControlStyle::drawControl(ControlElement element, const QStyleOption* option,
                                      QPainter* painter, const QWidget* widget) const
{
    Look wanted;
    if (!widget || !describe(element, option, painter, wanted)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    auto found = looks.find(widget);
    if (found == looks.end()) {
        found = looks.insert(widget, {});
        connect(widget, &QObject::destroyed, this, [this, widget] {
            looks.remove(widget);
            meterEnds.remove(widget);
        });
    }
    std::deque<Look>& kept = found.value();
    auto look = std::find_if(kept.begin(), kept.end(), [&](const Look& l) { return l.sameLook(wanted); });
    if (element == CE_PushButton) {
        if (look == kept.end()) {
            if (kept.size() >= looksPerButton)
                kept.pop_front();
            wanted.pixels = QPixmap::fromImage(drawLook(element, option, painter, widget, wanted, 0).copy());
            kept.push_back(std::move(wanted));
            look = std::prev(kept.end());
        }
        painter->drawPixmap(option->rect.topLeft(), look->pixels);
        return;
    }

    // A meter: its looks at the least and the greatest value, and of every other value only the
    // columns that differ from both, about where the bar ends (a few columns of the 153). The
    // first look of a kind is kept whole, and the two ends are drawn only for the second: the
    // window's first frame shows one value and draws one look.
    MeterEnds& ends = meterEnds[widget];
    Look empty = wanted, full = wanted;
    empty.progress = wanted.minimum;
    full.progress = wanted.maximum;
    if (!ends.empty.sameLook(empty)) {
        // Another palette, state or size: the looks kept against the other ends are of no use.
        kept.clear();
        look = kept.end();
        ends = MeterEnds{empty, {}, {}};
    }
    if (look == kept.end()) {
        const QImage drawn = drawLook(element, option, painter, widget, wanted, wanted.progress);
        if (kept.empty()) {
            wanted.stripLeft = 0;
            wanted.picture = drawn.copy();
        } else {
            if (ends.emptyPixels.isNull()) {
                ends.emptyPixels = drawLook(element, option, painter, widget, empty, empty.progress).copy();
                ends.fullPixels = drawLook(element, option, painter, widget, full, full.progress).copy();
            }
            // The columns equal to the full bar's from the left, and those equal to the empty
            // bar's to the right; what lies between is kept.
            const int width = drawn.width(), height = drawn.height();
            auto sameColumn = [&](const QImage& other, int x) {
                for (int y = 0; y < height; ++y)
                    if (drawn.pixel(x, y) != other.pixel(x, y))
                        return false;
                return true;
            };
            int left = 0;
            while (left < width && sameColumn(ends.fullPixels, left))
                ++left;
            int right = width;
            while (right > left && sameColumn(ends.emptyPixels, right - 1))
                --right;
            wanted.stripLeft = left;
            wanted.picture = drawn.copy(left, 0, right - left, height);
        }
        if (kept.size() >= looksPerMeter)
            kept.pop_front();
        kept.push_back(std::move(wanted));
        look = std::prev(kept.end());
    }
    const QSize whole = (QSizeF(look->size) * look->ratio).toSize();
    if (look->picture.size() == whole) {
        painter->drawImage(option->rect.topLeft(), look->picture);
        return;
    }
    // Put together a line at a time: the full bar, the kept columns, the empty bar.
    QImage shown(ends.emptyPixels.size(), ends.emptyPixels.format());
    const int left = look->stripLeft, middle = look->picture.width(), bytes = 4;
    for (int y = 0; y < shown.height(); ++y) {
        uchar* line = shown.scanLine(y);
        std::memcpy(line, ends.fullPixels.constScanLine(y), size_t(left) * bytes);
        if (middle > 0)
            std::memcpy(line + left * bytes, look->picture.constScanLine(y), size_t(middle) * bytes);
        std::memcpy(line + (left + middle) * bytes, ends.emptyPixels.constScanLine(y) + (left + middle) * bytes,
                    size_t(shown.width() - left - middle) * bytes);
    }
    shown.setDevicePixelRatio(look->ratio);
    painter->drawImage(option->rect.topLeft(), shown);
}
