// The cached look of a button or a progress bar must be what the style itself draws, in whatever
// state the control is in now, however often it went back and forth before. Copying a look drawn
// on a clear pixmap may round an antialiased edge one step differently from drawing it in place;
// anything stale (another state, caption or value) differs by far more.
#include "UiTestSupport.h"
#include "ui/cCachedControlStyle.h"

#include <QProgressBar>
#include <QPushButton>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

struct Step {
    const char* what;
    std::function<void(QWidget&)> change;
};

// The largest difference between the two pictures in any colour channel of any pixel.
int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

// Drives two copies of a control through the same steps, one drawn by the plain style and one
// through the cache, and compares what each draws after every step, twice over so that the
// second round is drawn from looks already kept.
template <typename Control>
void expectSameLooks(const std::function<Control*()>& make, const std::vector<Step>& steps)
{
    std::unique_ptr<QStyle> plainStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    cCachedControlStyle cachedStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    std::unique_ptr<Control> plain(make()), cached(make());
    plain->setStyle(plainStyle.get());
    cached->setStyle(&cachedStyle);
    for (int round = 0; round < 2; ++round) {
        for (const Step& step : steps) {
            step.change(*plain);
            step.change(*cached);
            const QImage drawn = plain->grab().toImage();
            const QImage copied = cached->grab().toImage();
            ASSERT_EQ(copied.size(), drawn.size()) << step.what;
            EXPECT_LE(largestDifference(copied, drawn), 1) << step.what << " (round " << round + 1 << ")";
        }
    }
}

} // namespace

TEST(CachedControlStyle, AButtonLooksAsTheStyleDrawsItInEveryState)
{
    ensureApplication();
    auto button = [](QWidget& w) -> QPushButton& { return static_cast<QPushButton&>(w); };
    expectSameLooks<QPushButton>(
        [] {
            auto* b = new QPushButton(QStringLiteral("&Play"));
            b->resize(73, 25);
            return b;
        },
        {{"enabled", [&](QWidget& w) { w.setEnabled(true); }},
         {"disabled", [&](QWidget& w) { w.setEnabled(false); }},
         {"enabled again", [&](QWidget& w) { w.setEnabled(true); }},
         {"new caption", [&](QWidget& w) { button(w).setText(QStringLiteral("&Deal")); }},
         {"old caption", [&](QWidget& w) { button(w).setText(QStringLiteral("&Play")); }},
         {"pressed", [&](QWidget& w) { button(w).setDown(true); }},
         {"released", [&](QWidget& w) { button(w).setDown(false); }},
         {"default button", [&](QWidget& w) { button(w).setDefault(true); }},
         {"not default", [&](QWidget& w) { button(w).setDefault(false); }},
         {"wider", [&](QWidget& w) { w.resize(97, 25); }},
         {"bold", [&](QWidget& w) { QFont f = w.font(); f.setBold(true); w.setFont(f); }},
         {"red caption", [&](QWidget& w) {
              QPalette p = w.palette();
              p.setColor(QPalette::ButtonText, Qt::red);
              w.setPalette(p);
          }},
         {"narrow again", [&](QWidget& w) { w.resize(73, 25); }}});
}

TEST(CachedControlStyle, AProgressBarLooksAsTheStyleDrawsItAtEveryValue)
{
    ensureApplication();
    auto bar = [](QWidget& w) -> QProgressBar& { return static_cast<QProgressBar&>(w); };
    std::vector<Step> steps;
    for (int value : {100, 99, 37, 0, 1, 64, 100, 37})
        steps.push_back({"value", [=](QWidget& w) { bar(w).setValue(value); }});
    steps.push_back({"with its text", [&](QWidget& w) { bar(w).setTextVisible(true); }});
    steps.push_back({"value with its text", [&](QWidget& w) { bar(w).setValue(64); }});
    steps.push_back({"inverted", [&](QWidget& w) { bar(w).setInvertedAppearance(true); }});
    steps.push_back({"disabled", [&](QWidget& w) { w.setEnabled(false); }});
    expectSameLooks<QProgressBar>(
        [] {
            auto* b = new QProgressBar;
            b->setRange(0, 100);
            b->setTextVisible(false);
            b->resize(153, 9);
            return b;
        },
        steps);
}
