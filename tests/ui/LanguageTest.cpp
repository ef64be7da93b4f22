// The windows in every language the game speaks, and in a pseudo language that shows what was
// never translated.
//
// LanguageFit: in English, German, French and Spanish every caption fits its box (CTest runs the
// suite at 100 % and at 200 %); the window keeps its size, so a translation that does not fit is
// shortened, never clipped. Each run prints the caption that fills its box the most.
//
// PseudoLanguage: with the pseudo catalogue (every translation its English source marked "[~ ~]"
// and two fifths longer, made by translations/pseudo_catalogue.py from the sources) every text a
// window shows or gives a screen reader must carry the marks: a text without them never went
// through the catalogues. The longer texts that no longer fit are listed as warnings: the pseudo
// text is a probe of the room left, the real languages' fit is checked above.

#include "DrawnTexts.h"
#include "FakeDealHistory.h"
#include "StackedSource.h"
#include "UiTestSupport.h"
#include "WidestWindows.h"
#include "app/cCatalogues.h"
#include "model/cSeededRandom.h"
#include "odds/cBetFigures.h"
#include "text/cPayTableWording.h"
#include "table/cPracticeTable.h"
#include "ui/MainWindow.h"
#include "ui/cTablePainter.h"
#include "ui/frmAbout.h"
#include "ui/frmCoach.h"
#include "ui/frmPractise.h"
#include "ui/frmResetBalance.h"
#include "ui/frmRules.h"
#include "ui/frmStatistics.h"
#include "ui/frmStrategy.h"

#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

using namespace drawn_texts;

// A text shown to the player or given to a screen reader, and where.
struct SeenText {
    QString where;
    QString text;
};

QString placeOf(QWidget* widget)
{
    QString name = widget->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(widget->metaObject()->className());
    return widget->window()->objectName() + QLatin1Char('/') + name;
}

// What a label shows: rich text as the reader sees it, without its tags.
QString shownText(const QLabel* label)
{
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    return rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
}

// Every text of `window` and its children: captions, list and table items, headers, chart titles,
// the window's title, tool tips and the names and descriptions given to screen readers.
std::vector<SeenText> seenTexts(QWidget* window)
{
    std::vector<SeenText> seen;
    auto add = [&](QWidget* w, const QString& text) {
        if (!text.trimmed().isEmpty())
            seen.push_back({placeOf(w), text});
    };
    add(window, window->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        add(w, w->toolTip());
        add(w, w->accessibleName());
        add(w, w->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(w))
            add(w, shownText(label));
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(w, button->text());
        else if (auto* list = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < list->count(); ++i)
                add(w, list->itemText(i));
        else if (auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                add(w, list->item(i)->text());
        else if (auto* browser = qobject_cast<QTextBrowser*>(w))
            add(w, browser->document()->toPlainText());
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            add(w, edit->placeholderText());
        else if (auto* bar = qobject_cast<QProgressBar*>(w); bar && bar->isTextVisible())
            add(w, bar->text());
        if (auto* table = qobject_cast<QTableWidget*>(w)) {
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    if (QTableWidgetItem* item = table->item(r, c))
                        add(w, item->text());
            for (int c = 0; c < table->columnCount(); ++c)
                if (QTableWidgetItem* item = table->horizontalHeaderItem(c))
                    add(w, item->text());
            for (int r = 0; r < table->rowCount(); ++r)
                if (QTableWidgetItem* item = table->verticalHeaderItem(r))
                    add(w, item->text());
        }
        if (auto* view = qobject_cast<QChartView*>(w); view && view->chart()) {
            add(w, view->chart()->title());
            for (QAbstractAxis* axis : view->chart()->axes())
                add(w, axis->titleText());
        }
    }
    return seen;
}

// What of `text` is left once every marked piece (and the marked pieces within it) is taken out.
QString unmarked(QString text)
{
    static const QRegularExpression innermost(QStringLiteral(R"(\[~((?!\[~|~\]).)*~\])"),
                                              QRegularExpression::DotMatchesEverythingOption);
    for (QString before; before != text;) {
        before = text;
        text.replace(innermost, QStringLiteral(" "));
    }
    return text;
}

// Words left in English: runs of letters outside the marks, but for what is not a word of any
// language (the reason beside each).
QStringList englishWords(const QString& text)
{
    static const std::set<QString> notWords = {
        QStringLiteral("Tanvaro"), // the game's name, the same in every language
        QStringLiteral("Qt"),      // the toolkit's name, in the About window
    };
    // The About window's release month is written by the language's locale (QLocale), not taken
    // from the catalogue.
    std::set<QString> months;
    for (int m = 1; m <= 12; ++m)
        months.insert(QLocale().monthName(m));
    QStringList words;
    static const QRegularExpression letters(QStringLiteral(R"(\p{L}{2,})"));
    for (auto match = letters.globalMatch(unmarked(text)); match.hasNext();) {
        const QString word = match.next().captured();
        if (!notWords.count(word) && !months.count(word))
            words << word;
    }
    return words;
}

// The windows of the game, opened in a language, and the table played through the states that
// show the most of its texts.
class Windows {
public:
    // "en", "de", "fr", "es", or "pseudo" for the pseudo catalogue.
    explicit Windows(const QString& language)
        // Deal 1: a pair of eights against a nine, split; the first hand hits to 21, the second
        // to 20 and stands. Deal 2: the dealer's ace up (insurance and surrender on offer), a hit
        // that busts.
        : stacked({"13s", "8h", "9d", "8c", "3s", "13h", "2h", "13d", "9c", "13h", "1s", "6h", "12d"})
    {
        ensureApplication();
        if (language == QLatin1String("pseudo")) {
            pseudo = std::make_unique<QTranslator>();
            loaded = pseudo->load(QStringLiteral(TANVARO_PSEUDO_CATALOGUE));
            if (loaded)
                QCoreApplication::installTranslator(pseudo.get());
        } else {
            loaded = catalogues.install(language, QStringLiteral(TANVARO_TRANSLATIONS));
        }
    }

    ~Windows()
    {
        for (auto& w : windows)
            w.reset();
        table.reset();
        if (pseudo)
            QCoreApplication::removeTranslator(pseudo.get());
    }

    bool loaded = false;

    // Calls `look` with every window open, at every state of the table it is shown in.
    template <typename Look>
    void visit(Look look)
    {
        table = std::make_unique<MainWindow>(store, sound, stacked.source(), cards.root());
        table->setMessagePresenter([this](const QString& m) { messages << m; });
        table->setDealHistory(&history);
        ASSERT_TRUE(table->Form_Load());
        table->show();
        openDialogs();
        for (auto& w : windows)
            look(w.get());

        auto lookAtTable = [&] { look(table.get()); };
        lookAtTable(); // between deals
        table->cmdPlay_Click();
        lookAtTable(); // a pair on offer to split
        table->cmdSplit_Click();
        lookAtTable();
        table->cmdHit_Click();
        table->cmdHit_Click();
        lookAtTable();
        table->cmdStand_Click();
        lookAtTable(); // the split hands' results
        for (int press = 0; press < 3; ++press) {
            table->cmdSpeed_Click(); // the pace captions in turn
            lookAtTable();
        }
        table->cmdPlay_Click();
        lookAtTable(); // insurance and surrender on offer
        table->cmdHit_Click();
        lookAtTable(); // busted
        table->startPractice(cPracticeDrill(cPracticeDrill::Kind::HardAgainstLow, 10, cSeededRandom(4)));
        lookAtTable();
        table->cmdPlay_Click();
        lookAtTable();
        // Stand until the practice deal is over, then leave practice: its summary is a message.
        for (int hand = 0; hand < 8 && table->cmdStand->isEnabled(); ++hand)
            table->cmdStand_Click();
        table->leavePractice();
        lookAtTable();
    }

    // The messages the table put up while it was played.
    QStringList messages;

private:
    void openDialogs()
    {
        windows.push_back(std::make_unique<frmResetBalance>(store, [](const QString&) {}));
        windows.push_back(std::make_unique<frmAbout>());
        windows.push_back(std::make_unique<frmRules>());
        windows.push_back(widest_windows::statistics(statisticsHistory));
        windows.push_back(widest_windows::strategy());
        windows.push_back(widest_windows::coach());
        windows.push_back(std::make_unique<frmPractise>());
        for (auto& w : windows)
            w->show();
    }

    std::unique_ptr<QTranslator> pseudo;
    cCatalogues catalogues;
    TestCards cards;
    FakeStore store;
    FakeSound sound;
    StackedSource stacked;
    FakeDealHistory history, statisticsHistory;
    std::unique_ptr<MainWindow> table;
    std::vector<std::unique_ptr<QWidget>> windows;
};

double runScale()
{
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
               ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
               : 1.0;
}

// How much of its box a text takes, for the report of the tightest caption.
double widthOf(const DrawnText& drawn)
{
    const QFontMetricsF metrics(drawn.widget->font(), drawn.widget);
    return metrics.horizontalAdvance(drawn.text);
}

class LanguageFit : public ::testing::TestWithParam<const char*> {};

TEST_P(LanguageFit, EveryCaptionFitsItsBox)
{
    const QString language = QString::fromLatin1(GetParam());
    Windows windows(language);
    ASSERT_TRUE(windows.loaded) << "no catalogue for " << GetParam();
    std::map<QString, QString> faults; // by where and what, so a text seen in many states counts once
    size_t measured = 0;
    std::map<QString, double> fills; // caption and box -> the share of the box's width it takes
    windows.visit([&](QWidget* window) {
        for (const DrawnText& drawn : textsOf(window)) {
            if (!drawn.widget->isVisibleTo(window) && drawn.widget != window)
                continue;
            ++measured;
            const QString where = placeOf(drawn.widget) + QStringLiteral(" \"") + drawn.text +
                                  QLatin1Char('"');
            const QString why = misfit(drawn);
            if (!why.isEmpty())
                faults[where] = why;
            if (!drawn.wrapped && drawn.area.width() > 0)
                fills[QStringLiteral("%1: %2 px of %3 px").arg(where).arg(widthOf(drawn), 0, 'f', 1)
                          .arg(drawn.area.width())] = widthOf(drawn) / drawn.area.width();
        }
    });
    EXPECT_GT(measured, 100u);
    for (const auto& [where, why] : faults)
        ADD_FAILURE() << where.toStdString() << " at scale " << runScale() << ": " << why.toStdString();
    // The report: the three captions that fill their boxes the most.
    std::vector<std::pair<double, QString>> tightest;
    for (const auto& [text, fill] : fills)
        tightest.emplace_back(fill, text);
    std::sort(tightest.rbegin(), tightest.rend());
    tightest.resize(std::min<size_t>(tightest.size(), 3));
    for (const auto& [fill, text] : tightest)
        std::cout << "[" << GetParam() << " at " << runScale() * 100 << " %] " << qRound(fill * 100)
                  << " % of its box: " << text.toStdString() << std::endl;
}

// The table's texts lie clear of one another and of the felt's title and captions, in every state
// the table is played through (practice's captions as well, which once lay over the title).
TEST_P(LanguageFit, TheTablesTextsLieClearOfOneAnotherAndOfTheFelt)
{
    Windows windows(QString::fromLatin1(GetParam()));
    ASSERT_TRUE(windows.loaded) << "no catalogue for " << GetParam();
    std::set<std::string> faults; // each pair once, however many states show it
    size_t states = 0;
    windows.visit([&](QWidget* window) {
        if (!qobject_cast<MainWindow*>(window))
            return;
        ++states;
        std::vector<std::pair<QString, QRect>> placed;
        const QStringList felt = cTablePainter::feltTexts();
        const std::vector<QRect> areas = cTablePainter::captionAreas();
        for (size_t i = 0; i < areas.size(); ++i)
            placed.emplace_back(QStringLiteral("the felt's \"%1\"").arg(felt[int(i)]), areas[i]);
        std::set<QWidget*> seen; // a list shows several texts in one place
        for (const DrawnText& drawn : textsOf(window))
            if (drawn.widget->isVisibleTo(window) && seen.insert(drawn.widget).second)
                placed.emplace_back(placeOf(drawn.widget),
                                    QRect(drawn.widget->mapTo(window, QPoint(0, 0)), drawn.widget->size()));
        for (size_t a = 0; a < placed.size(); ++a)
            for (size_t b = a + 1; b < placed.size(); ++b)
                // Controls that abut share a column or row of pixels (the bet's box and its
                // buttons): that is no overlap.
                if (const QRect common = placed[a].second & placed[b].second;
                    common.width() > 1 && common.height() > 1)
                    faults.insert(placed[a].first.toStdString() + " and " + placed[b].first.toStdString());
    });
    EXPECT_GE(states, 10u);
    for (const std::string& fault : faults)
        ADD_FAILURE() << GetParam() << ": " << fault << " overlap";
}

// What the felt paints in white inside `area`: a caption's letters.
QRect inkIn(const QImage& felt, const QRect& area)
{
    QRect ink;
    for (int y = std::max(area.top(), 0); y <= area.bottom(); ++y)
        for (int x = std::max(area.left(), 0); x <= area.right(); ++x)
            if (qGreen(felt.pixel(x, y)) > 200 && qRed(felt.pixel(x, y)) > 200)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// A translated caption on the felt is drawn at the English letters' size: as tall, and about as
// wide a letter, not stretched to fill the English word's box (a short word once came out three
// times as wide) nor squeezed into it; and it stays within the room the felt keeps for it.
TEST_P(LanguageFit, TheFeltsCaptionsKeepTheEnglishLettersSize)
{
    ensureApplication();
    const std::vector<QRect> areas = cTablePainter::captionAreas();
    const QImage english = cTablePainter::felt(1.0);
    const QStringList englishTexts = cTablePainter::feltTexts();
    cCatalogues catalogues;
    ASSERT_TRUE(catalogues.install(QString::fromLatin1(GetParam()), QStringLiteral(TANVARO_TRANSLATIONS)));
    const QImage felt = cTablePainter::felt(1.0);
    const QStringList texts = cTablePainter::feltTexts();
    for (size_t i = 1; i < areas.size(); ++i) { // after the title, which is not translated
        const QRect designed = inkIn(english, areas[i]), drawn = inkIn(felt, areas[i]);
        ASSERT_FALSE(drawn.isEmpty()) << texts[int(i)].toStdString();
        const auto perLetter = [](const QRect& ink, const QString& text) {
            return double(ink.width()) / QString(text).remove(QLatin1Char(' ')).size();
        };
        const double scale = perLetter(drawn, texts[int(i)]) / perLetter(designed, englishTexts[int(i)]);
        const bool narrowed = drawn.width() >= areas[i].width() - 1;
        EXPECT_TRUE(scale > 0.7 && (scale < 1.4 || narrowed))
            << texts[int(i)].toStdString() << ": letters " << scale << " times as wide as in \""
            << englishTexts[int(i)].toStdString() << "\"";
        // Capitals as tall; an accent may rise above them.
        EXPECT_EQ(drawn.bottom(), designed.bottom()) << texts[int(i)].toStdString();
        EXPECT_LE(drawn.top(), designed.top() + 1) << texts[int(i)].toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageFit, ::testing::Values("en", "de", "fr", "es"),
                         [](const auto& info) { return std::string(info.param); });

TEST(PseudoLanguage, EveryTextGoesThroughTheCatalogues)
{
    Windows windows(QStringLiteral("pseudo"));
    ASSERT_TRUE(windows.loaded) << "no pseudo catalogue at " << TANVARO_PSEUDO_CATALOGUE;
    std::map<QString, QString> english;  // where and text -> the English words in it
    std::map<QString, QString> tooLong;  // where and text -> why it does not fit
    size_t seen = 0;
    windows.visit([&](QWidget* window) {
        for (const SeenText& text : seenTexts(window)) {
            ++seen;
            const QStringList words = englishWords(text.text);
            if (!words.isEmpty())
                english[text.where + QStringLiteral(" \"") + text.text + QLatin1Char('"')] =
                    words.join(QLatin1Char(' '));
        }
        for (const DrawnText& drawn : textsOf(window)) {
            const QString why = misfit(drawn);
            if (!why.isEmpty())
                tooLong[placeOf(drawn.widget) + QStringLiteral(" \"") + drawn.text + QLatin1Char('"')] = why;
        }
    });
    for (const QString& message : windows.messages) {
        ++seen;
        const QStringList words = englishWords(message);
        if (!words.isEmpty())
            english[QStringLiteral("message \"") + message + QLatin1Char('"')] = words.join(QLatin1Char(' '));
    }
    EXPECT_GT(seen, 200u);
    EXPECT_FALSE(windows.messages.isEmpty()) << "no message was put up to check";
    for (const auto& [where, words] : english)
        ADD_FAILURE() << "not through the catalogues: " << where.toStdString() << " (" << words.toStdString() << ")";
    // The probe's warnings: texts two fifths longer than English that the fixed layout cannot hold.
    for (const auto& [where, why] : tooLong)
        std::cout << "warning: the pseudo text does not fit: " << where.toStdString() << ": "
                  << why.toStdString() << std::endl;
    std::cout << tooLong.size() << " pseudo text(s) do not fit" << std::endl;
}

// The pay table's rows in each language: every placeholder filled, the amounts pieces of their
// own (inked blue in the picture), the card groups the picture colours kept, and not English.
TEST(PayTableInEveryLanguage, RowsAreWordedWithTheirAmounts)
{
    ensureApplication();
    const auto english = cPayTableWording::rows();
    ASSERT_EQ(english.size(), 7u);
    for (const char* language : {"de", "fr", "es"}) {
        SCOPED_TRACE(language);
        cCatalogues catalogues;
        ASSERT_TRUE(
            catalogues.install(QString::fromLatin1(language), QStringLiteral(TANVARO_TRANSLATIONS)));
        const auto rows = cPayTableWording::rows();
        ASSERT_EQ(rows.size(), english.size());
        static const QRegularExpression group(QStringLiteral(R"(\d-\d-\d)"));
        for (size_t i = 0; i < rows.size(); ++i) {
            const QString hand = QString::fromStdString(rows[i].hand);
            const QString spoken = QString::fromStdString(rows[i].spoken);
            EXPECT_NE(rows[i].spoken, english[i].spoken);
            EXPECT_EQ(hand.contains(group), QString::fromStdString(english[i].hand).contains(group))
                << hand.toStdString();
            // The rows of a multiple read the hand's name as shown (the prize row words it out).
            if (i > 0) {
                EXPECT_TRUE(spoken.contains(hand)) << spoken.toStdString();
            }
            QString shown;
            int amounts = 0;
            for (const auto& piece : rows[i].shown) {
                shown += QString::fromStdString(piece.text);
                if (piece.amount) {
                    ++amounts;
                    static const QRegularExpression digit(QStringLiteral(R"(\d)"));
                    EXPECT_TRUE(QString::fromStdString(piece.text).contains(digit)) << piece.text;
                }
            }
            int englishAmounts = 0;
            for (const auto& piece : english[i].shown)
                englishAmounts += piece.amount ? 1 : 0;
            EXPECT_EQ(amounts, englishAmounts) << shown.toStdString();
            EXPECT_FALSE(shown.contains(QLatin1Char('%')) || spoken.contains(QLatin1Char('%')))
                << shown.toStdString() << " / " << spoken.toStdString();
        }
        // A return of one and a half bets is written with the language's decimal comma.
        EXPECT_TRUE(QString::fromStdString(cPayTableWording::spoken()).contains(QStringLiteral("1,5")));
    }
}

// The pseudo catalogue marks what it translates, and the check finds words left outside the marks.
TEST(PseudoLanguage, TheCheckTellsMarkedFromEnglish)
{
    EXPECT_TRUE(englishWords(QStringLiteral("[~Hit~]")).isEmpty());
    EXPECT_TRUE(englishWords(QStringLiteral("[~You have [~Ace~] and [~Nine~], 20.~~~]")).isEmpty());
    EXPECT_TRUE(englishWords(QStringLiteral("1000")).isEmpty());
    EXPECT_TRUE(englishWords(QStringLiteral("Tanvaro \u2014 [~Practice~]")).isEmpty());
    EXPECT_EQ(englishWords(QStringLiteral("[~Bet~]: 10 credits")), QStringList{QStringLiteral("credits")});
    EXPECT_EQ(englishWords(QStringLiteral("0 - Mute")), QStringList{QStringLiteral("Mute")});

    ensureApplication();
    QTranslator pseudo;
    ASSERT_TRUE(pseudo.load(QStringLiteral(TANVARO_PSEUDO_CATALOGUE)));
    const QString stand = pseudo.translate("TableControls", "&Stand");
    EXPECT_TRUE(stand.startsWith(QStringLiteral("[~&Stand"))) << stand.toStdString();
    EXPECT_TRUE(stand.endsWith(QStringLiteral("~]")));
    const QString news = pseudo.translate("cTableNarrator", "You have %1, %2.");
    EXPECT_TRUE(news.contains(QStringLiteral("%1")) && news.contains(QStringLiteral("%2")));
    EXPECT_GE(news.size(), qRound(QStringLiteral("You have %1, %2.").size() * 1.4));
}

} // namespace
