#include "cTableFrame.h"

#include "cWindowLook.h"

#include <QPaintEvent>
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
    captionWidth = -1;
    setAccessibleName(text);
    update();
}

void cTableFrame::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), cWindowLook::tableGreen());
    if (lineHeight < 0)
        lineHeight = QFontMetrics(font()).height();
    if (captionWidth < 0)
        captionWidth = QFontMetrics(font()).horizontalAdvance(caption);
    const int lineY = lineHeight / 2;
    painter.setPen(QColor(225, 225, 225));
    painter.drawRect(QRect(0, lineY, width() - 1, height() - 1 - lineY));
    if (!caption.isEmpty()) {
        const QRect textRect(6, 0, captionWidth + 4, lineHeight);
        // Most repaints are of a card place that changed, well below the caption; laying the
        // caption out again for them would cost more than the rest of the frame.
        if (!event->region().intersects(textRect))
            return;
        painter.fillRect(textRect, cWindowLook::tableGreen());
        painter.setPen(Qt::white);
        painter.drawText(textRect, Qt::AlignCenter, caption);
    }
}

void cTableFrame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        lineHeight = captionWidth = -1;
    QWidget::changeEvent(event);
}
