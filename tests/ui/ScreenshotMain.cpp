// Draws the README's screenshot: the real window on its real pictures, with a stacked shoe, in
// the middle of a deal. Run it under an X server (xvfb-run) so the fonts render as on a desktop:
//   xvfb-run -a build/tests/tanvaro_screenshot build/bin docs/screenshot.png
// The table speaks the desktop's language, so the README's pictures of the other languages are
//   LANGUAGE=de scripts/with-xvfb.sh build/tests/tanvaro_screenshot build/bin docs/screenshot-de.png
// A third argument, "practice", draws the same deal in a practice drill instead:
//   scripts/with-xvfb.sh build/tests/tanvaro_screenshot build/bin docs/practice.png practice
#include "StackedSource.h"
#include "UiTestSupport.h"
#include "app/cCatalogues.h"
#include "app/cPlayerLanguage.h"
#include "ui/MainWindow.h"

#include <QDir>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const bool practice = argc == 4 && std::strcmp(argv[3], "practice") == 0;
    if (argc != 3 && !practice) {
        std::fprintf(stderr, "usage: %s <folder with Cards> <output.png> [practice]\n", argv[0]);
        return 2;
    }
    FakeStore store;
    store.balance = 1240;
    store.soundLevel = 3;
    FakeSound sound;
    // Dealer's hole card, the player's 7 of hearts, the dealer's ace, the player's 6 of hearts,
    // then a hit with the 8 of hearts: a suited 6-7-8 in the making, insurance on offer.
    StackedSource stacked({"9c", "7h", "1s", "6h", "8h"});

    cCatalogues catalogues;
    QString problem;
    if (!catalogues.install(QString::fromStdString(cPlayerLanguage().code()),
                            QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("translations")),
                            &problem)) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }
    MainWindow window(store, sound, stacked.source(), QString::fromLocal8Bit(argv[1]));
    window.setMessagePresenter([](const QString& m) { std::fprintf(stderr, "%s\n", qPrintable(m)); });
    if (!window.Form_Load())
        return 1;
    window.show();
    QTest::qWait(300);
    if (practice)
        window.startPractice(cPracticeDrill(cPracticeDrill::Kind::HardAgainstLow, 10, cSeededRandom(4)));
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(window.cmdBetUp, Qt::LeftButton);
    QTest::mouseClick(window.cmdPlay, Qt::LeftButton);
    QTest::qWait(300);
    return window.grab().save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
