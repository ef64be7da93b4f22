#include "cPayTableWording.h"

#include "cNumberWording.h"
#include "model/TableRules.h"

#include <QCoreApplication>
#include <QString>

#include <utility>

namespace {

// The pieces of a translated return line: `pattern` with %1, %2, ... for `arguments`, each a piece
// of its own (inked as an amount or not), so that a language may put them where it says them.
std::vector<cPayTableWording::Piece> pieces(const QString& pattern,
                                            const std::vector<std::pair<QString, bool>>& arguments)
{
    // Each "%" and digit 1 to 9, left to right (scanned by hand: the pay table is worded before
    // the first frame, and no regular expression need be compiled for this).
    std::vector<cPayTableWording::Piece> line;
    qsizetype at = 0;
    for (qsizetype start = 0; start + 2 <= pattern.size();) {
        const QChar digit = pattern[start + 1];
        if (pattern[start] != QLatin1Char('%') || digit < QLatin1Char('1') || digit > QLatin1Char('9')) {
            ++start;
            continue;
        }
        const size_t which = static_cast<size_t>(digit.unicode() - u'1');
        const qsizetype end = start + 2;
        if (which < arguments.size()) {
            if (start > at)
                line.push_back({pattern.mid(at, start - at).toStdString(), false});
            line.push_back({arguments[which].first.toStdString(), arguments[which].second});
            at = end;
        }
        start = end;
    }
    if (at < pattern.size())
        line.push_back({pattern.mid(at).toStdString(), false});
    return line;
}

// A row of a bonus that returns a multiple of the bet.
cPayTableWording::Row multipleRow(const char* hand, cPayTableWording::Ranks ranks, TableRules::Return pays)
{
    const QString name = cPayTableWording::tr(hand);
    const QString times = cNumberWording::halves(pays.halves);
    //: A row of the pay table: what a bonus hand returns; %1 is the amount, as "3 × bet".
    const auto shown =
        pieces(cPayTableWording::tr("returns %1"), {{cPayTableWording::tr("%1 × bet").arg(times), true}});
    // A name that ends in a clause ("..., not spades") is followed by a comma.
    const QString spoken = name.contains(QLatin1Char(','))
                               //: The pay table's row read aloud, after a hand's name that holds a comma.
                               ? cPayTableWording::tr("%1, returns %2 times the bet.").arg(name, times)
                               //: The pay table's row read aloud: "Spades 6-7-8 or 7-7-7 returns 3 times the bet."
                               : cPayTableWording::tr("%1 returns %2 times the bet.").arg(name, times);
    return {name.toStdString(), ranks, shown, spoken.toStdString()};
}

} // namespace

std::vector<cPayTableWording::Row> cPayTableWording::rows()
{
    using namespace TableRules;
    using K = BonusKind;
    // Rows that name two hands are true only while both hands pay alike.
    static_assert(bonus(K::SixSevenEightSpades).pays == bonus(K::SevenSevenSevenSpades).pays);
    static_assert(bonus(K::SixSevenEightSuited).pays == bonus(K::SevenSevenSevenSuited).pays);
    static_assert(bonus(K::SixSevenEight).pays == bonus(K::SevenSevenSeven).pays);
    static_assert(sevensAgainstSeven.hand == K::SevenSevenSevenSuited);
    static_assert(sevensAgainstSeven.dealerUpCard == Rank::Seven);

    const auto& prize = sevensAgainstSeven;
    const QString small = QString::number(prize.smallPrize);
    const QString large = QString::number(prize.largePrize);
    const QString from = QString::number(prize.largePrizeFromBet);
    //: The pay table's prize row: three suited sevens (hearts, diamonds or clubs) against the dealer's seven.
    const QString prizeHand = cPayTableWording::tr("Suited 7-7-7, not spades, dealer 7 up");
    return {
        {prizeHand.toStdString(), Ranks::Red,
         //: The prize row's return: %1 and %2 are amounts of credits, %3 the least bet of the larger.
         pieces(cPayTableWording::tr("returns %1, or %2 at bets of %3+"),
                {{small, true}, {large, true}, {from, false}}),
         //: The prize row read aloud.
         cPayTableWording::tr("Suited 7-7-7, not spades, against a dealer's 7 up returns %1 credits, or %2 at bets "
            "of %3 or more.")
             .arg(small, large, from)
             .toStdString()},
        multipleRow(QT_TRANSLATE_NOOP("cPayTableWording", "Spades 6-7-8 or 7-7-7"), Ranks::Plain,
                    bonus(K::SixSevenEightSpades).pays),
        multipleRow(QT_TRANSLATE_NOOP("cPayTableWording", "Suited 6-7-8 or 7-7-7, not spades"), Ranks::Red,
                    bonus(K::SixSevenEightSuited).pays),
        multipleRow(QT_TRANSLATE_NOOP("cPayTableWording", "Mixed 6-7-8 or 7-7-7"), Ranks::Alternating,
                    bonus(K::SixSevenEight).pays),
        multipleRow(QT_TRANSLATE_NOOP("cPayTableWording", "6-card 21"), Ranks::Plain, bonus(K::SixCard21).pays),
        multipleRow(QT_TRANSLATE_NOOP("cPayTableWording", "7 or more card 21"), Ranks::Plain,
                    bonus(K::SevenCard21).pays),
        multipleRow(QT_TRANSLATE_NOOP("cPayTableWording", "5-card 21"), Ranks::Plain, bonus(K::FiveCard21).pays),
    };
}

std::string cPayTableWording::spoken()
{
    std::string text;
    for (const Row& row : rows())
        text += (text.empty() ? "" : " ") + row.spoken;
    return text;
}
