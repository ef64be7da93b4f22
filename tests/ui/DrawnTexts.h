#pragma once

// The texts a window draws and whether each fits the box it is drawn in, as the style lays it out:
// shared by the tests of the windows' texts in English, in every language and in the pseudo
// language.

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <vector>

namespace drawn_texts {

// One text as a widget draws it: in this font, inside this rectangle, aligned so.
struct DrawnText {
    QWidget* widget;
    QString text;
    QRect area;
    Qt::Alignment alignment;
    bool wrapped;
};

inline QString withoutMnemonic(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// Where the style draws a push button's or a check box's caption.
inline QRect captionArea(QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (auto* push = qobject_cast<QPushButton*>(button)) {
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    return button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
}

// Every label, button, check box and list item of `window`, shown or not.
inline std::vector<DrawnText> textsOf(QWidget* window)
{
    std::vector<DrawnText> texts;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        const int m = label->margin();
        // A plain-text label with a buddy shows its access key underlined, not as '&'.
        const bool keyed = label->buddy() && label->textFormat() != Qt::RichText;
        texts.push_back({label, keyed ? withoutMnemonic(label->text()) : label->text(),
                         label->contentsRect().adjusted(m, m, -m, -m), label->alignment(),
                         label->wordWrap()});
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // A button without a caption (a table's corner button) draws no text to fit.
        if (button->text().isEmpty())
            continue;
        const Qt::Alignment alignment = qobject_cast<QPushButton*>(button)
                                            ? Qt::Alignment(Qt::AlignCenter)
                                            : Qt::AlignLeft | Qt::AlignVCenter;
        texts.push_back({button, withoutMnemonic(button->text()), captionArea(button), alignment,
                         false});
    }
    for (QComboBox* list : window->findChildren<QComboBox*>()) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        option.frame = list->hasFrame();
        // The style draws the item one pixel in from each side of its field.
        const QRect field = list->style()
                                ->subControlRect(QStyle::CC_ComboBox, &option,
                                                 QStyle::SC_ComboBoxEditField, list)
                                .adjusted(1, 0, -1, 0);
        for (int i = 0; i < list->count(); ++i)
            texts.push_back({list, list->itemText(i), field, Qt::AlignLeft | Qt::AlignVCenter, false});
    }
    return texts;
}

// Why a text does not fit its box, or nothing when it does: its advance and its ink (underline
// included) must lie inside the area, placed as the painter places a line.
inline QString misfit(const DrawnText& drawn)
{
    const QFont font = drawn.widget->font();
    const QFontMetricsF metrics(font, drawn.widget);
    const QRectF area(drawn.area);
    constexpr double slack = 0.5; // rounding of a glyph's edge to the pixel grid
    if (drawn.wrapped) {
        const QRectF laid =
            metrics.boundingRect(area, int(drawn.alignment | Qt::TextWordWrap), drawn.text);
        if (laid.width() > area.width() + slack || laid.height() > area.height() + slack)
            return QStringLiteral("wrapped to %1 x %2 in %3 x %4")
                .arg(laid.width()).arg(laid.height()).arg(area.width()).arg(area.height());
        return {};
    }
    const QRectF ink = metrics.tightBoundingRect(drawn.text);
    const double width =
        std::max(metrics.horizontalAdvance(drawn.text), ink.right()) - std::min(0.0, ink.left());
    if (width > area.width() + slack)
        return QStringLiteral("%1 px wide in %2").arg(width).arg(area.width());

    double lineTop = area.top() + (area.height() - metrics.height()) / 2;
    if (drawn.alignment & Qt::AlignTop)
        lineTop = area.top();
    else if (drawn.alignment & Qt::AlignBottom)
        lineTop = area.bottom() - metrics.height();
    const double baseline = lineTop + metrics.ascent();
    const double top = baseline + ink.top();
    double bottom = baseline + ink.bottom();
    if (font.underline())
        bottom = std::max(bottom, baseline + metrics.underlinePos() + metrics.lineWidth());
    if (top < area.top() - slack || bottom > area.bottom() + slack)
        return QStringLiteral("ink from y %1 to %2 in %3 to %4")
            .arg(top).arg(bottom).arg(area.top()).arg(area.bottom());
    return {};
}

} // namespace drawn_texts
