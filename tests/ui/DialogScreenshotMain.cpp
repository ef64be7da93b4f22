// Draws the screenshots of the About and Rules windows in docs/: the real windows, grabbed as
// shown. Run it under an X server so the fonts render as on a desktop, at 100 % and 200 %:
//   scripts/with-xvfb.sh build/tests/tanvaro_dialog_screenshot about docs/about.png
//   QT_SCALE_FACTOR=2 scripts/with-xvfb.sh build/tests/tanvaro_dialog_screenshot rules docs/rules-200.png
#include "ui/frmAbout.h"
#include "ui/frmRules.h"

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 3 || (std::strcmp(argv[1], "about") != 0 && std::strcmp(argv[1], "rules") != 0)) {
        std::fprintf(stderr, "usage: %s about|rules <output.png>\n", argv[0]);
        return 2;
    }
    std::unique_ptr<QDialog> window;
    if (std::strcmp(argv[1], "about") == 0)
        window = std::make_unique<frmAbout>();
    else
        window = std::make_unique<frmRules>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return 1;
    QTest::qWait(300);
    return window->grab().save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
