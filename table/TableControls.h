#pragma once

#include "model/PictureRole.h"
#include "model/TranslationMark.h"
#include "model/TableRules.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A plain description of every control the table drives. The controller changes it; the window
// copies it onto its widgets after each handler and at every forced repaint.

struct Picture {
    PictureRole role = PictureRole::None;
    int16_t deckValue = 0;
    friend bool operator==(const Picture&, const Picture&) = default;
};

struct PicturePlace {
    Picture picture;
    bool visible = true;
    friend bool operator==(const PicturePlace&, const PicturePlace&) = default;
};

struct ButtonControl {
    std::string caption;
    bool enabled = true;
    bool visible = true;
    friend bool operator==(const ButtonControl&, const ButtonControl&) = default;
};

// A label or a frame: a caption and whether it is shown.
struct CaptionControl {
    std::string caption;
    bool visible = true;
    // A caption made of words and a number: its words with %1 for the number (marked for the
    // catalogues), and the number; none for a caption that is one text or a number.
    const char* wording = nullptr;
    std::string argument;
    friend bool operator==(const CaptionControl&, const CaptionControl&) = default;
};

// The controls that can be given the keyboard focus by the table.
enum class FocusTarget : uint8_t {
    None,
    cmdPlay,
    cmdHit,
    cmdStand,
    cmdDoubleDown,
    cmdSplit,
    cmdBetUp,
};

struct TableControls {
    // The Speed button's caption at each pace, from the fastest (TableRules::dealPace).
    static constexpr std::array<const char*, TableRules::dealPaces> speedCaptions{
        QT_TRANSLATE_NOOP("TableControls", "Speed >>>"), QT_TRANSLATE_NOOP("TableControls", "Speed >>   "),
        QT_TRANSLATE_NOOP("TableControls", "Speed >    ")};

    static constexpr int cardPlaces = TableRules::cardPlaces;           // places in each card row
    static constexpr int smallFrames = TableRules::splitFrames;         // frames of finished split hands
    static constexpr int smallPlaces = TableRules::smallCardPlaces;     // small card places per frame

    TableControls();

    // Card rows, left to right. A row holds eight places; a longer hand appends more places.
    std::vector<PicturePlace> dealerCard;
    std::vector<PicturePlace> playerCard;
    PicturePlace picResults;
    PicturePlace picDealerResults;
    PicturePlace picBonus; // the pay table; only its visibility changes

    // Split-hand display: frame f holds splitPic 7f to 7f + 6; a finished hand of more than
    // seven cards puts its eighth and later cards in splitPicExtra[f].
    CaptionControl lblSplitHeader;
    std::array<CaptionControl, smallFrames> frmSmallHand;
    std::array<PicturePlace, smallFrames * smallPlaces> splitPic;
    std::array<std::vector<PicturePlace>, smallFrames> splitPicExtra;
    std::array<CaptionControl, smallFrames> splitTotal;

    CaptionControl lblDealerTotal;
    CaptionControl lblPlayerTotal1;
    CaptionControl lblCredits;
    CaptionControl lblBet;
    CaptionControl lblCurrentBet;
    CaptionControl lblLastWin;
    CaptionControl frmShoe;
    int16_t pbShoe = 0; // 0 to 100

    ButtonControl cmdPlay;
    ButtonControl cmdHit;
    ButtonControl cmdStand;
    ButtonControl cmdDoubleDown;
    ButtonControl cmdSurrender;
    ButtonControl cmdSplit;
    ButtonControl cmdInsurance;
    ButtonControl cmdBetUp;
    ButtonControl cmdBetDown;
    ButtonControl cmdCashOut;
    ButtonControl cmdReset;
    ButtonControl cmdSpeed;

    // The control given the keyboard focus most recently, and a count that grows with every
    // hand-over, so the window gives it the focus again even when the target is unchanged.
    FocusTarget focus = FocusTarget::None;
    uint32_t focusRequests = 0;

    void giveFocus(FocusTarget target)
    {
        focus = target;
        ++focusRequests;
    }
};
