#include "cTableFrame.h"

#include "cWindowLook.h"

#include <QPainter>

cTableFrame::cTableFrame(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void cTableFrame::setTitle(const QString& text)
{
    if (text == caption)
        return;
    caption = text;
    setAccessibleName(text);
    update();
}

void cTableFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), cWindowLook::tableGreen());
    const QFontMetrics metrics(font());
    const int lineY = metrics.height() / 2;
    painter.setPen(QColor(225, 225, 225));
    painter.drawRect(QRect(0, lineY, width() - 1, height() - 1 - lineY));
    if (!caption.isEmpty()) {
        const int textWidth = metrics.horizontalAdvance(caption);
        const QRect textRect(6, 0, textWidth + 4, metrics.height());
        painter.fillRect(textRect, cWindowLook::tableGreen());
        painter.setPen(Qt::white);
        painter.drawText(textRect, Qt::AlignCenter, caption);
    }
}
