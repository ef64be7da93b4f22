#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QProxyStyle>
#include <QString>

#include <deque>
#include <vector>

// The application's style, except that push buttons and progress bars are drawn once per look
// and then copied from a pixmap. Laying out and shaping a button's caption costs far more than
// copying its pixels, and at every deal's start and end the table's buttons go back and forth
// between the same few looks (enabled, disabled, with the focus) and the shoe meter between the
// same hundred values. A look is keyed by everything the style draws it from, so a cached look is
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
    // disabled, with the focus, pressed); a percentage meter comes back to every value of the
    // shoe with each new shoe, and drawing one in the style takes a tenth of a millisecond, so it
    // keeps them all, each as only the columns where it differs from the full and the empty bar.
    static constexpr size_t looksPerButton = 8;
    static constexpr size_t looksPerMeter = 128;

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
        QPixmap pixels;  // a button's look
        QImage picture;  // of a meter's look, the columns that differ from the full and empty bars
        int stripLeft;   // and where they start

        bool sameLook(const Look& other) const;
    };

    // What the style draws for a look (a meter's at `progress`), on an image of the look's size.
    QImage drawLook(ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget,
                    const Look& look, int progress) const;
    static bool describe(ControlElement element, const QStyleOption* option, const QPainter* painter,
                         Look& look);

    // Per control, its looks, the latest last.
    mutable QHash<const QWidget*, std::deque<Look>> looks;
    // Per meter, its looks at the least and the greatest value, which its other looks are kept
    // against.
    struct MeterEnds {
        Look empty{};
        QImage emptyPixels, fullPixels;
    };
    mutable QHash<const QWidget*, MeterEnds> meterEnds;
};
