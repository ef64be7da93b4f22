#pragma once

#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QProxyStyle>
#include <QString>

#include <deque>

// The application's style, except that push buttons and progress bars are drawn once per look
// and then copied from a pixmap. Laying out and shaping a button's caption costs far more than
// copying its pixels, and at every deal's start and end the table's buttons go back and forth
// between the same few looks (enabled, disabled, with the focus). A look is keyed by everything the style draws it from, so a cached look is
// what the style would draw (copied from a clear pixmap, an antialiased edge may round one step
// differently).
class cCachedControlStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Draws through `base`, which the proxy takes over.
    explicit cCachedControlStyle(QStyle* base);

    // One proxy of the application's style, shared by every window and kept until the
    // application object goes.
    static QStyle* shared();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

    // How many looks a control keeps. A button goes back and forth between a few (enabled,
    // disabled, with the focus, pressed); a meter's value moves on at every deal, so only its
    // latest look is worth keeping, for the repaints that come without a new value.
    static constexpr size_t looksPerButton = 8;
    static constexpr size_t looksPerMeter = 1;

private:
    struct Look {
        ControlElement element;
        QSize size;
        int state;
        Qt::LayoutDirection direction;
        qint64 palette;
        QFont font;
        qreal ratio;
        int features;  // a button's
        QString text;  // a button's caption, or a progress bar's shown text
        int minimum;   // a progress bar's range and value
        int maximum;
        int progress;
        int flags;     // a progress bar's text shown, inverted and bottom-to-top
        QPixmap pixels;

        bool sameLook(const Look& other) const;
    };

    static bool describe(ControlElement element, const QStyleOption* option, const QPainter* painter,
                         Look& look);

    // Per control, its looks, the latest last.
    mutable QHash<const QWidget*, std::deque<Look>> looks;
};
