/*
 * Sets each table control to its design state in one constructor: captions marked for the
 * translation catalogues with QT_TRANSLATE_NOOP, starting texts such as "0000" credits, and flags
 * given after each caption. The speed button's caption is the speedCaptions entry for the pace of
 * the fastest deal speed.
 */
#include "TableControls.h"

#include "model/TranslationMark.h"

// The design state of the window, before start-up changes it.
TableControls::TableControls()
    : dealerCard(cardPlaces), playerCard(cardPlaces),
      picResults{{}, false}, picDealerResults{{}, false}, picBonus{{}, true},
      lblSplitHeader{QT_TRANSLATE_NOOP("TableControls", "Split Hands:"), false},
      lblDealerTotal{"0"}, lblPlayerTotal1{"0"}, lblCredits{"0000"}, lblBet{"0"},
      lblCurrentBet{"0"}, lblLastWin{" - "}, frmShoe{QT_TRANSLATE_NOOP("TableControls", "Shoe %: ")},
      cmdPlay{QT_TRANSLATE_NOOP("TableControls", "&Play")}, cmdHit{QT_TRANSLATE_NOOP("TableControls", "&Hit"), false}, cmdStand{QT_TRANSLATE_NOOP("TableControls", "&Stand"), false},
      cmdDoubleDown{QT_TRANSLATE_NOOP("TableControls", "&Double Down"), false}, cmdSurrender{QT_TRANSLATE_NOOP("TableControls", "S&urrender"), false},
      cmdSplit{QT_TRANSLATE_NOOP("TableControls", "Sp&lit pair?"), true, false}, cmdInsurance{QT_TRANSLATE_NOOP("TableControls", "&Insurance?"), true, false},
      cmdBetUp{"+ +"}, cmdBetDown{"-- --"}, cmdCashOut{QT_TRANSLATE_NOOP("TableControls", "&Cash Out")}, cmdReset{QT_TRANSLATE_NOOP("TableControls", "&Reset Balance")},
      cmdSpeed{speedCaptions[TableRules::dealPace(TableRules::fastestDealSpeed)]}
{
    // The arrays of small-hand frames, split pictures and split totals are set element by element,
    // each element of an array to the same starting value.
    for (auto& frame : frmSmallHand)
        frame = {"", false};
    for (auto& place : splitPic)
        place = {{}, false};
    // Split totals start at "0" with their flag true, unlike the frames and pictures above, whose
    // flag is false.
    for (auto& total : splitTotal)
        total = {"0", true};
}
