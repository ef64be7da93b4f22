#include "cCachedControlStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionProgressBar>

#include <algorithm>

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
                0, {}, 0, 0, 0, 0, {}};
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
        connect(widget, &QObject::destroyed, this, [this, widget] { looks.remove(widget); });
    }
    std::deque<Look>& kept = found.value();
    auto look = std::find_if(kept.begin(), kept.end(), [&](const Look& l) { return l.sameLook(wanted); });
    if (look == kept.end()) {
        // Painted on an image and kept as a copy: a painted image keeps its paint engine (about
        // 2 kB) for as long as it lives.
        QImage pixels((QSizeF(wanted.size) * wanted.ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        pixels.setDevicePixelRatio(wanted.ratio);
        pixels.fill(Qt::transparent);
        {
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
                QProxyStyle::drawControl(element, &atOrigin, &lookPainter, widget);
            }
        }
        if (kept.size() >= (element == CE_PushButton ? looksPerButton : looksPerMeter))
            kept.pop_front();
        wanted.pixels = QPixmap::fromImage(pixels.copy());
        kept.push_back(std::move(wanted));
        look = std::prev(kept.end());
    }
    painter->drawPixmap(option->rect.topLeft(), look->pixels);
}
