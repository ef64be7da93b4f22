#pragma once

#include "table/TableControls.h"

#include <QRect>

#include <array>
#include <span>
#include <variant>

class MainWindow;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class cTableFrame;

// The window's controls as data: the window builds itself from this table and the layout test
// reads it. Places are in window pixels (15 twips each), in the window or in the frame a control
// stands in. Captions marked with '&' give the access key (Alt with the letter after it).
namespace WindowLayout {

enum class Kind {
    CardFrame,     // a frame of a row of cards: Frame2, Frame1
    ResultPicture, // the result picture over a row of cards
    ValueBox,      // red on white, centred: a number
    SplitHeader,   // "Split Hands:"
    SoundList,     // the sound level list
    PayTable,      // the pay-table picture
    ShoeFrame,     // the frame around the shoe meter
    ShoeMeter,     // the shoe meter
    Button,
};

// Where the window keeps the control.
using Member = std::variant<cTableFrame* MainWindow::*, QLabel* MainWindow::*, QComboBox* MainWindow::*,
                            QProgressBar* MainWindow::*, QPushButton* MainWindow::*>;

// What of the table's description drives the control after each handler. A control the table
// drives takes its design caption and state from there too (TableControls.cpp), not from here.
using Driven = std::variant<std::monostate, ButtonControl TableControls::*,
                            CaptionControl TableControls::*, PicturePlace TableControls::*>;

struct Control {
    const char* name;     // the object name
    Kind kind;
    QRect place;
    const char* in;       // the frame it stands in, by name; null: the window
    int tab;              // the design's tab number; the focus moves among buttons and the list by
                          // it, rows of equal numbers in their order here
    Member member;
    Driven driven;        // nothing: the window alone sets the control
    const char* caption;  // the caption of a control the table does not drive
    const char* tip;      // the tool tip, or empty
    const char* spoken;   // the name assistive tools give it, or empty for its caption
    const char* described; // what it does, for assistive tools, or empty
    void (MainWindow::*click)(); // the handler of a button
};

// Every named control, back to front: a control listed later stands in front of an earlier one
// it overlaps.
std::span<const Control> controls();

// The caption a control shows before start-up.
const char* designCaption(const Control& control);

// The control arrays. Card places: eight in each card frame, from left to right, each covering
// the right-hand part of the one before it.
inline constexpr QRect cardPlace{0, 16, 93, 136}; // left as below
inline constexpr std::array<int, TableControls::cardPlaces> dealerLefts{8, 32, 56, 80, 104, 128, 152, 176};
inline constexpr std::array<int, TableControls::cardPlaces> playerLefts{8, 33, 58, 84, 109, 134, 159, 184};

// The frames of finished split hands, stacked at the right of the table in front of the pay
// table: each holds seven small card places, left to right (right to left in the fourth frame),
// and a value box with the hand's total.
inline constexpr QRect smallHandFrame{400, 240, 185, 57}; // frame f is 56 f lower
inline constexpr int smallHandFrameStep = 56;
inline constexpr QRect smallPlace{8, 16, 17, 33};          // place k is 16 k further along
inline constexpr int smallPlaceStep = 16;
inline constexpr QRect splitTotalPlace{128, 32, 41, 17};

} // namespace WindowLayout
