#include "TableControls.h"

// The design state of the window, before start-up changes it.
TableControls::TableControls()
    : dealerCard(cardPlaces), playerCard(cardPlaces),
      picResults{{}, false}, picDealerResults{{}, false}, picBonus{{}, true},
      lblSplitHeader{"Split Hands:", false},
      lblDealerTotal{"0"}, lblPlayerTotal1{"0"}, lblCredits{"0000"}, lblBet{"0"},
      lblCurrentBet{"0"}, lblLastWin{" - "}, frmShoe{"Shoe %: "},
      cmdPlay{"&Play"}, cmdHit{"&Hit", false}, cmdStand{"&Stand", false},
      cmdDoubleDown{"&Double Down", false}, cmdSurrender{"S&urrender", false},
      cmdSplit{"Sp&lit pair?", true, false}, cmdInsurance{"&Insurance?", true, false},
      cmdBetUp{"+ +"}, cmdBetDown{"-- --"}, cmdCashOut{"&Cash Out"}, cmdReset{"&Reset Balance"},
      cmdSpeed{speedCaptions[TableRules::dealPace(TableRules::fastestDealSpeed)]}
{
    for (auto& frame : frmSmallHand)
        frame = {"", false};
    for (auto& place : splitPic)
        place = {{}, false};
    for (auto& total : splitTotal)
        total = {"0", true};
}
