/*
 * Builds the About dialog from a table of labels, each with an object name, a fixed box, its text
 * and a look. The constructor turns each look into a font and a text colour, then widens any label
 * whose text runs past its box. The lines that state a rule or an amount take it from TableRules,
 * and static assertions stop the build if a rule that the fixed wording states changes. OK accepts
 * the dialog, and Rules opens frmRules modally over it.
 */
#include "frmAbout.h"

#include "TanvaroVersion.h"
#include "cWindowLook.h"
#include "frmRules.h"
#include "model/TableRules.h"
#include "text/cNumberWording.h"

#include <QDate>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace {

// One line of the window: name becomes the object name, place the geometry, and look chooses the
// font and text colour in the constructor.
struct AboutLabel {
    const char* name;
    QRect place;
    QString text;
    enum Look { Default, Title, Version, Heading, Teal } look;
};

// A return as a multiple of the stake, stake included: "2.5" for a blackjack. Odds such as 3:2
// would count only what comes on top of the stake.
QString timesOf(TableRules::Return r)
{
    return cNumberWording::halves(r.halves);
}

// The release month ("December 2026") as the player's language names it ("Dezember 2026").
QString releaseMonth()
{
    // The macro is parsed as an English month name and a year, and the day defaults to the first.
    // If it does not parse, the macro's own text is shown, so the line is never left empty.
    const QDate month = QDate::fromString(QStringLiteral(TANVARO_RELEASE_MONTH), QStringLiteral("MMMM yyyy"));
    return month.isValid() ? QLocale().toString(month, QStringLiteral("MMMM yyyy"))
                           : QStringLiteral(TANVARO_RELEASE_MONTH);
}

// The lines that state a rule or an amount take it from the rules table.
std::vector<AboutLabel> aboutLabels()
{
    using namespace TableRules;
    // These assertions tie the fixed wording below ("ties a dealer blackjack", "Dealer Hits Soft
    // 17!", suited 7-7-7 against a seven) to the rules. If one of those rules changes, the build
    // fails until the text is changed to match.
    static_assert(blackjackTieReturn == pushReturn, "a blackjack against a blackjack ties");
    static_assert(dealerHitsSoft17);
    static_assert(sevensAgainstSeven.hand == BonusKind::SevenSevenSevenSuited &&
                  sevensAgainstSeven.dealerUpCard == Rank::Seven);
    const auto& prize = sevensAgainstSeven;
    const QString blackjack =
        frmAbout::tr("Blackjack returns %1 \u00d7 bet, but ties a dealer blackjack.")
            .arg(timesOf(blackjackReturn));
    // The small prize's range ends one bet step below where the large prize starts. With a minimum
    // of 5, a step of 5 and the large prize from 25, for example, it reads "bets of 5-20, … on
    // bets of 25 or more".
    const QString prizes = frmAbout::tr("%1 credits on bets of %2-%3, %4 on bets of %5 or more.")
                               .arg(prize.smallPrize)
                               .arg(minBet)
                               .arg(prize.largePrizeFromBet - betStep)
                               .arg(prize.largePrize)
                               .arg(prize.largePrizeFromBet);
    const QString betButtons =
        frmAbout::tr("+ + / -- -- - Raise or lower your bet by %1").arg(betStep);
    // Each box was sized for its English text, and the constructor widens any box that turns out
    // too narrow.
    return {
        {"Label6", {24, 48, 169, 33}, "Tanvaro!", AboutLabel::Title},
        {"Label8", {112, 80, 120, 25}, QStringLiteral("v " TANVARO_VERSION), AboutLabel::Version},
        {"Label21", {32, 104, 120, 17}, releaseMonth(), AboutLabel::Default},
        {"Label3", {8, 136, 217, 25}, frmAbout::tr("What's different in Tanvaro:"), AboutLabel::Heading},
        {"Label23", {16, 160, 145, 17}, frmAbout::tr("There are no 10s in the deck!"), AboutLabel::Default},
        {"Label22", {16, 176, 209, 17}, frmAbout::tr("A player's 21 never loses."), AboutLabel::Default},
        {"Label20", {16, 192, 257, 17}, blackjack, AboutLabel::Default},
        {"Label19", {16, 208, 209, 17}, frmAbout::tr("Player may double on any number of cards."),
         AboutLabel::Default},
        {"Label5", {16, 224, 249, 17}, frmAbout::tr("Player may hit and double down after splitting aces"),
         AboutLabel::Default},
        {"Label4", {16, 240, 297, 17}, frmAbout::tr("Bonus hands, paid in place of the win!  (see Rules\u2026)"),
         AboutLabel::Default},
        {"Label24", {16, 256, 297, 17}, frmAbout::tr("Suited 7-7-7 (not spades) vs a dealer's seven up returns"),
         AboutLabel::Default},
        {"Label25", {24, 272, 273, 17}, prizes, AboutLabel::Default},
        {"Label14", {48, 296, 161, 25}, frmAbout::tr("Dealer Hits Soft 17!"), AboutLabel::Teal},
        {"Label13", {8, 328, 169, 25}, frmAbout::tr("Basic Button Functions:"), AboutLabel::Heading},
        {"Label9", {24, 352, 209, 17}, betButtons, AboutLabel::Default},
        {"Label11", {24, 368, 337, 17}, frmAbout::tr("Hit - The current hand gets another card"),
         AboutLabel::Default},
        {"Label1", {24, 384, 289, 17}, frmAbout::tr("Stand - Stop adding cards to the current hand"),
         AboutLabel::Default},
        {"Label10", {24, 400, 289, 17}, frmAbout::tr("Surrender - Take back half your bet and forfeit the hand"),
         AboutLabel::Default},
        {"Label7", {24, 416, 329, 17},
         frmAbout::tr("Double Down - Double your bet, and add only ONE card to the hand"), AboutLabel::Default},
        {"Label12", {24, 432, 289, 17}, frmAbout::tr("Click on the CASH OUT button to save the game and Quit"),
         AboutLabel::Default},
    };
}

} // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    cWindowLook::setUpFixedDialog(*this, QStringLiteral("frmAbout"), tr("About"), {403, 631},
                                  cWindowLook::aboutGreen());

    // The button first, so it holds the focus when the window opens.
    cmdClose = new QPushButton(tr("&OK"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setGeometry(304, 592, 73, 29);
    cmdClose->setDefault(true);
    cmdClose->setFocus();
    connect(cmdClose, &QPushButton::clicked, this, &frmAbout::cmdClose_Click);

    // After OK in the tab order, and never the default: Enter still closes the window.
    cmdRules = new QPushButton(tr("&Rules\u2026"), this);
    cmdRules->setObjectName(QStringLiteral("cmdRules"));
    cmdRules->setGeometry(224, 592, 73, 29);
    cmdRules->setAutoDefault(false);
    connect(cmdRules, &QPushButton::clicked, this, &frmAbout::cmdRules_Click);

    // For example, a label placed at x 16 in the 403-pixel window can grow to at most 403 - 8 - 16
    // = 379 pixels.
    constexpr int margin = 8; // the labels' left margin, kept on the right
    const QColor green(0, 128, 0);
    const QColor teal(0, 128, 128);
    for (const auto& entry : aboutLabels()) {
        auto* label = new QLabel(entry.text, this);
        label->setObjectName(QString::fromLatin1(entry.name));
        label->setGeometry(entry.place);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QFont font = cWindowLook::defaultFont();
        QPalette labelPal = label->palette();
        // Default keeps the plain font and the dialog's black text. Title and Version are green,
        // Heading keeps black with its own font, and the notice is teal.
        switch (entry.look) {
        case AboutLabel::Default:
            break;
        case AboutLabel::Title:
            font = cWindowLook::aboutTitleFont();
            labelPal.setColor(QPalette::WindowText, green);
            break;
        case AboutLabel::Version:
            font = cWindowLook::aboutVersionFont();
            labelPal.setColor(QPalette::WindowText, green);
            break;
        case AboutLabel::Heading:
            font = cWindowLook::aboutHeadingFont();
            break;
        case AboutLabel::Teal:
            font = cWindowLook::aboutNoticeFont();
            labelPal.setColor(QPalette::WindowText, teal);
            break;
        }
        label->setFont(font);
        label->setPalette(labelPal);
        // A line longer in the player's language than in English takes the free room to its
        // right, up to the window's margin; the window keeps its size.
        const int needed = QFontMetrics(font, label).horizontalAdvance(entry.text) + 1;
        if (needed > entry.place.width())
            label->resize(std::min(needed, width() - margin - entry.place.left()), entry.place.height());
    }
}

void frmAbout::cmdClose_Click()
{
    accept();
}

void frmAbout::cmdRules_Click()
{
    // The Rules window is shown with exec, so the About window stays open beneath it and becomes
    // active again when Rules closes.
    frmRules rules(this);
    rules.exec();
}
