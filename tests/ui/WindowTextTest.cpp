// Every text of the three windows fits its box and can be read, whatever the desktop's font and
// colours. CTest runs this suite twice: at the screen's own scale and with QT_SCALE_FACTOR=2.

#include "StackedSource.h"
#include "UiTestSupport.h"
#include "ui/MainWindow.h"
#include "ui/cTableFrame.h"
#include "ui/frmAbout.h"
#include "ui/frmResetBalance.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// One text as a widget draws it: in this font, inside this rectangle, aligned so.
struct DrawnText {
    QWidget* widget;
    QString text;
    QRect area;
    Qt::Alignment alignment;
    bool wrapped;
};

QString withoutMnemonic(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// Where the style draws a push button's or a check box's caption.
QRect captionArea(QAbstractButton* button)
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
std::vector<DrawnText> textsOf(QWidget* window)
{
    std::vector<DrawnText> texts;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        const int m = label->margin();
        texts.push_back({label, label->text(), label->contentsRect().adjusted(m, m, -m, -m),
                         label->alignment(), label->wordWrap()});
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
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
QString misfit(const DrawnText& drawn)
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

// The scale this run was started at (CTest runs the suite at 1 and at 2).
double runScale()
{
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
               ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
               : 1.0;
}

// The windows as the player meets them, made while the desktop's own font or palette is in force.
class WindowText : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        desktopFont = QApplication::font();
        desktopPalette = QApplication::palette();
    }

    void TearDown() override
    {
        about.reset();
        reset.reset();
        window.reset();
        for (const char* kind : widgetKinds)
            QApplication::setFont(desktopFont, kind);
        QApplication::setFont(desktopFont);
        QApplication::setPalette(desktopPalette);
    }

    // A desktop whose default font is larger and wider than the one the layout was drawn for,
    // for every kind of widget.
    void useLargeDesktopFont()
    {
        const QFont large(QStringLiteral("DejaVu Sans"), 11);
        QApplication::setFont(large);
        for (const char* kind : widgetKinds)
            QApplication::setFont(large, kind);
    }

    // A dark desktop theme: light text on dark grounds.
    void useDarkDesktopPalette()
    {
        QPalette dark;
        const QColor ground(45, 45, 48), light(235, 235, 235);
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase,
                          QPalette::ToolTipBase})
            dark.setColor(role, ground);
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                          QPalette::BrightText, QPalette::ToolTipText})
            dark.setColor(role, light);
        QApplication::setPalette(dark);
    }

    std::vector<QWidget*> openWindows()
    {
        window = std::make_unique<MainWindow>(store, sound, stacked.source(), cards.root());
        window->setMessagePresenter([](const QString&) {});
        EXPECT_TRUE(window->Form_Load());
        reset = std::make_unique<frmResetBalance>(store, [](const QString&) {});
        about = std::make_unique<frmAbout>();
        std::vector<QWidget*> windows{window.get(), reset.get(), about.get()};
        for (QWidget* w : windows)
            w->show();
        return windows;
    }

    static constexpr const char* widgetKinds[] = {"QLabel", "QPushButton", "QAbstractButton",
                                                  "QCheckBox", "QComboBox", "QDialog", "QWidget"};
    QFont desktopFont;
    QPalette desktopPalette;
    TestCards cards;
    FakeStore store;
    FakeSound sound;
    StackedSource stacked;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<frmResetBalance> reset;
    std::unique_ptr<frmAbout> about;
};

TEST_F(WindowText, EveryTextFitsItsBoxOnALargeFontDesktop)
{
    useLargeDesktopFont();
    const auto windows = openWindows();
    for (QWidget* w : windows)
        ASSERT_DOUBLE_EQ(w->devicePixelRatioF(), runScale()) << w->objectName().toStdString();

    // The widest texts the table puts into its boxes, beyond those of the design.
    const std::pair<QLabel*, const char*> extremes[] = {
        {window->lblCredits, "-32768"},   {window->lblLastWin, "32767"},
        {window->lblCurrentBet, "1000"},  {window->lblBet, "100"},
        {window->lblDealerTotal, "30"},   {window->lblPlayerTotal1, "30"},
        {window->splitTotal[0], "30"},
    };
    std::vector<DrawnText> texts;
    for (QWidget* w : windows)
        for (const DrawnText& drawn : textsOf(w))
            texts.push_back(drawn);
    for (const auto& [box, text] : extremes) {
        box->setText(QString::fromLatin1(text));
        texts.push_back({box, box->text(), box->contentsRect(), box->alignment(), false});
    }
    // The pace captions the Speed button takes in turn.
    for (int press = 0; press < 3; ++press) {
        window->cmdSpeed_Click();
        texts.push_back({window->cmdSpeed, window->cmdSpeed->text(), captionArea(window->cmdSpeed),
                         Qt::AlignCenter, false});
    }
    ASSERT_GT(texts.size(), 50u);

    for (const DrawnText& drawn : texts) {
        const std::string where = (drawn.widget->window()->objectName() + QStringLiteral(" / ") +
                                   drawn.widget->objectName() + QStringLiteral(" \"") + drawn.text +
                                   QStringLiteral("\" at scale ") + QString::number(runScale()))
                                      .toStdString();
        // The face measured is the face drawn: installed, not a stand-in for a missing one.
        const QFont font = drawn.widget->font();
        EXPECT_EQ(QFontInfo(font).family(), font.family()) << where;
        EXPECT_NE(font.family(), QStringLiteral("DejaVu Sans")) << where;
        EXPECT_EQ(misfit(drawn).toStdString(), "") << where;
    }
}

TEST_F(WindowText, EveryTextCanBeReadUnderADarkTheme)
{
    useDarkDesktopPalette();
    const auto windows = openWindows();
    window->lblSplitHeader->show();
    window->frmSmallHand[0]->show();

    // WCAG contrast of two colours, 1 to 21.
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    auto contrast = [&](const QColor& a, const QColor& b) {
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    // What a widget's text stands on: the first of it and its parents that fills its own
    // background; the main window paints the felt.
    auto groundOf = [&](QWidget* w) {
        for (; w; w = w->parentWidget()) {
            if (w == window.get())
                return QColor(7, 74, 0);
            if (w->autoFillBackground() || w->isWindow())
                return w->palette().color(w->backgroundRole());
        }
        return QColor();
    };

    // 3:1 is the least the design's own pairs need (red on white is 4:1, teal on light green
    // 3.8:1); a theme's light text on a light ground falls far below it.
    constexpr double readable = 3.0;
    int checked = 0;
    for (QWidget* w : windows) {
        for (QLabel* label : w->findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            const QColor ink = label->palette().color(label->foregroundRole());
            EXPECT_GE(contrast(ink, groundOf(label)), readable)
                << label->objectName().toStdString() << " " << ink.name().toStdString() << " on "
                << groundOf(label).name().toStdString();
            ++checked;
        }
        for (QPushButton* button : w->findChildren<QPushButton*>()) {
            const QPalette& pal = button->palette();
            EXPECT_GE(contrast(pal.color(QPalette::ButtonText), pal.color(QPalette::Button)), readable)
                << button->objectName().toStdString();
        }
    }
    EXPECT_GE(checked, 30);
    const QPalette& list = window->cboPlaySounds->palette();
    EXPECT_GE(contrast(list.color(QPalette::ButtonText), list.color(QPalette::Button)), readable);
    EXPECT_GE(contrast(list.color(QPalette::Text), list.color(QPalette::Base)), readable);
}

TEST_F(WindowText, TheSoundListStaysWholeInFrontOfTheSplitFrames)
{
    openWindows();
    for (cTableFrame* frame : window->frmSmallHand)
        frame->show();
    const QRect list = window->cboPlaySounds->geometry();
    for (int y = list.top(); y <= list.bottom(); ++y)
        for (int x = list.left(); x <= list.right(); ++x) {
            QWidget* top = window->childAt(x, y);
            ASSERT_TRUE(top == window->cboPlaySounds || window->cboPlaySounds->isAncestorOf(top))
                << x << "," << y << " is covered by " << top->objectName().toStdString();
        }
}

} // namespace
