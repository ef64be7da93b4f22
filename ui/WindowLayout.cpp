/*
 * Describes every control of the main window as one constant array. Each row gives its object
 * name, kind, place, the frame it stands in, tab number, the MainWindow member that holds it, what
 * part of TableControls drives it, its own captions, tip, spoken name and description, and its
 * click handler. The window builds itself from these rows, and the layout test reads the same
 * rows. Row order is painting order, back to front. Rows with equal tab numbers (cmdAbout,
 * cmdStatistics and cmdStrategy are all 4) take focus in their order here. controls() hands the
 * array out, and designCaption() chooses the caption a row shows before start-up.
 */
#include "WindowLayout.h"

#include "MainWindow.h"
#include "cTablePainter.h"

namespace WindowLayout {

namespace {

using K = Kind;
using W = MainWindow;
using T = TableControls;
// The pay table's place takes the size its picture is painted at.
constexpr QSize payTable = cTablePainter::payTableSize;

// clang-format off
const Control table[] = {
//   name                kind              place                  in        tab  member               driven                 caption        tip / spoken / described, handler
    {"Frame2",           K::CardFrame,     {31, 83, 340, 161},    nullptr,  15, &W::Frame2,          {},                    "",            "", QT_TRANSLATE_NOOP("WindowLayout", "Dealer's cards"), "", nullptr},
    {"picDealerResults", K::ResultPicture, {16, 96, 141, 51},     "Frame2", 16, &W::picDealerResults, &T::picDealerResults, nullptr,       "", "", "", nullptr},
    {"Frame1",           K::CardFrame,     {31, 296, 340, 161},   nullptr,  25, &W::Frame1,          {},                    "",            "", QT_TRANSLATE_NOOP("WindowLayout", "Your cards"), "", nullptr},
    {"picResults",       K::ResultPicture, {16, 96, 141, 51},     "Frame1", 26, &W::picResults,      &T::picResults,        nullptr,       "", "", "", nullptr},
    {"lblDealerTotal",   K::ValueBox,      {96, 64, 41, 17},      nullptr,  74, &W::lblDealerTotal,  &T::lblDealerTotal,    nullptr,       "", QT_TRANSLATE_NOOP("WindowLayout", "Dealer's total"), "", nullptr},
    {"lblPlayerTotal1",  K::ValueBox,      {96, 280, 41, 17},     nullptr,  75, &W::lblPlayerTotal1, &T::lblPlayerTotal1,   nullptr,       "", QT_TRANSLATE_NOOP("WindowLayout", "Your total"), "", nullptr},
    {"lblCurrentBet",    K::ValueBox,      {512, 88, 57, 17},     nullptr,  77, &W::lblCurrentBet,   &T::lblCurrentBet,     nullptr,       "", QT_TRANSLATE_NOOP("WindowLayout", "Bet"), "", nullptr},
    {"lblLastWin",       K::ValueBox,      {512, 110, 57, 17},    nullptr,  76, &W::lblLastWin,      &T::lblLastWin,        nullptr,       "", QT_TRANSLATE_NOOP("WindowLayout", "Last win"), "", nullptr},
    {"lblCredits",       K::ValueBox,      {512, 133, 57, 17},    nullptr,  78, &W::lblCredits,      &T::lblCredits,        nullptr,       "", QT_TRANSLATE_NOOP("WindowLayout", "Balance"), "", nullptr},
    {"cmdReset",         K::Button,        {472, 160, 97, 25},    nullptr,  72, &W::cmdReset,        &T::cmdReset,          nullptr,       "", "", "", &W::cmdReset_Click},
    {"lblSplitHeader",   K::SplitHeader,   {384, 216, 89, 17},    nullptr,  79, &W::lblSplitHeader,  &T::lblSplitHeader,    nullptr,       "", "", "", nullptr},
    {"cboPlaySounds",    K::SoundList,     {504, 224, 81, 21},    nullptr,  35, &W::cboPlaySounds,   {},                    QT_TRANSLATE_NOOP("WindowLayout", "5 - Always!"), "", QT_TRANSLATE_NOOP("WindowLayout", "Play sounds"), "", nullptr},
    {"picBonus",         K::PayTable,      {{400, 256}, payTable}, nullptr,  12, &W::picBonus,        &T::picBonus,          nullptr,       "", QT_TRANSLATE_NOOP("WindowLayout", "Bonus pay table"), "", nullptr},
    {"frmShoe",          K::ShoeFrame,     {392, 504, 185, 33},   nullptr,  13, &W::frmShoe,         &T::frmShoe,           nullptr,       "", "", "", nullptr},
    {"pbShoe",           K::ShoeMeter,     {16, 16, 153, 9},      "frmShoe", 14, &W::pbShoe,         {},                    nullptr,       "", QT_TRANSLATE_NOOP("WindowLayout", "Shoe remaining"), "", nullptr},
    {"cmdPlay",          K::Button,        {32, 496, 73, 25},     nullptr,   6, &W::cmdPlay,         &T::cmdPlay,           nullptr,       "", "", "", &W::cmdPlay_Click},
    {"cmdHit",           K::Button,        {120, 480, 81, 25},    nullptr,  11, &W::cmdHit,          &T::cmdHit,            nullptr,       "", "", "", &W::cmdHit_Click},
    {"cmdStand",         K::Button,        {120, 512, 81, 25},    nullptr,   5, &W::cmdStand,        &T::cmdStand,          nullptr,       "", "", "", &W::cmdStand_Click},
    {"cmdDoubleDown",    K::Button,        {208, 480, 81, 25},    nullptr,   7, &W::cmdDoubleDown,   &T::cmdDoubleDown,     nullptr,       "", "", "", &W::cmdDoubleDown_Click},
    {"cmdSurrender",     K::Button,        {208, 512, 81, 25},    nullptr,   9, &W::cmdSurrender,    &T::cmdSurrender,      nullptr,
     QT_TRANSLATE_NOOP("WindowLayout", "Forfeit your hand in return for half your bet"), "", "", &W::cmdSurrender_Click},
    {"cmdSplit",         K::Button,        {296, 480, 73, 25},    nullptr,   8, &W::cmdSplit,        &T::cmdSplit,          nullptr,
     QT_TRANSLATE_NOOP("WindowLayout", "Press this button to split your hand into two separate hands!"), "", "", &W::cmdSplit_Click},
    {"cmdInsurance",     K::Button,        {296, 512, 73, 25},    nullptr,  10, &W::cmdInsurance,    &T::cmdInsurance,      nullptr,
     QT_TRANSLATE_NOOP("WindowLayout", "Bet that the Dealer has Blackjack"), "", "", &W::cmdInsurance_Click},
    {"cmdBetUp",         K::Button,        {424, 472, 25, 17},    nullptr,   0, &W::cmdBetUp,        &T::cmdBetUp,          nullptr,       "", QT_TRANSLATE_NOOP("WindowLayout", "Bet up"), "", &W::cmdBetUp_Click},
    {"lblBet",           K::ValueBox,      {448, 472, 41, 16},    nullptr,  73, &W::lblBet,          &T::lblBet,            nullptr,       "", QT_TRANSLATE_NOOP("WindowLayout", "Bet size"), "", nullptr},
    {"cmdBetDown",       K::Button,        {488, 472, 25, 17},    nullptr,   1, &W::cmdBetDown,      &T::cmdBetDown,        nullptr,       "", QT_TRANSLATE_NOOP("WindowLayout", "Bet down"), "", &W::cmdBetDown_Click},
    // The bottom bar.
    {"cmdCashOut",       K::Button,        {16, 568, 73, 25},     nullptr,   2, &W::cmdCashOut,      &T::cmdCashOut,        nullptr,       "", "", "", &W::cmdCashOut_Click},
    {"cmdSpeed",         K::Button,        {104, 568, 73, 25},    nullptr,   3, &W::cmdSpeed,        &T::cmdSpeed,          nullptr,       "", "", QT_TRANSLATE_NOOP("WindowLayout", "Changes how fast the dealer draws"), &W::cmdSpeed_Click},
    {"cmdAbout",         K::Button,        {192, 568, 73, 25},    nullptr,   4, &W::cmdAbout,        {},                    QT_TRANSLATE_NOOP("WindowLayout", "&About"),      "", "", "", &W::cmdAbout_Click},
    {"cmdStatistics",    K::Button,        {280, 568, 73, 25},    nullptr,   4, &W::cmdStatistics,   {},                    QT_TRANSLATE_NOOP("WindowLayout", "Statis&tics"), "", "", QT_TRANSLATE_NOOP("WindowLayout", "Shows how your play has gone, deal by deal"), &W::cmdStatistics_Click},
    {"cmdStrategy",      K::Button,        {368, 568, 73, 25},    nullptr,   4, &W::cmdStrategy,     {},                    QT_TRANSLATE_NOOP("WindowLayout", "Strate&gy"),   "", "", QT_TRANSLATE_NOOP("WindowLayout", "Shows the best play of every hand at any bet"), &W::cmdStrategy_Click},
};
// clang-format on

} // namespace

// Converting the array to a span carries its length, so callers see every row without a separate
// count. Adding a row here is enough for it to be built.
std::span<const Control> controls()
{
    // The array has static storage, so the returned span stays valid for the life of the program.
    return table;
}

// Picks the caption from the row's Driven alternative. Nothing driven gives the row's own caption:
// cboPlaySounds gives "5 - Always!" and Frame2 gives "". A driven picture gives null. A driven
// button or caption gives the caption from a default TableControls: cmdHit gives
// design.cmdHit.caption, and its row's nullptr caption is never read. QT_TRANSLATE_NOOP only marks
// strings, so the row captions come back untranslated.
const char* designCaption(const Control& control)
{
    // Built once on the first call and kept to program end, so the c_str() pointers returned below
    // stay valid after the call returns.
    static const TableControls design;
    // The generic lambda is instantiated for each alternative of Driven. ButtonControl and
    // CaptionControl both fall to the last branch, so each must have a string member named
    // caption.
    return std::visit(
        [&](auto member) -> const char* {
            using M = decltype(member);
            // The checks must be if constexpr: a plain if would compile the pointer-to-member
            // branch for std::monostate too, and that would not compile.
            if constexpr (std::is_same_v<M, std::monostate>)
                return control.caption;
            else if constexpr (std::is_same_v<M, PicturePlace TableControls::*>)
                return nullptr; // a picture
            else
                return (design.*member).caption.c_str();
        },
        control.driven);
}

} // namespace WindowLayout
