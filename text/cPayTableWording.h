#pragma once

#include <QCoreApplication>

#include <string>
#include <vector>

// The rows of the bonus pay table in the player's language, worded from the rules table: the
// window paints them (ui/cTablePainter) and gives them to assistive tools. Every row says what its
// hands return, the bet included, exactly as the table pays it ("returns 3 × bet"; a ratio such as
// 3:2 would read as a win on top of the bet). The texts are UTF-8.
class cPayTableWording {
    Q_DECLARE_TR_FUNCTIONS(cPayTableWording)

public:
    // How the picture inks the card ranks named in a row's hand.
    enum class Ranks { Plain, Red, Alternating };

    // A run of a row's return line; an amount is inked blue and bold in the picture.
    struct Piece {
        std::string text;
        bool amount = false;
    };

    struct Row {
        std::string hand; // "Spades 6-7-8 or 7-7-7"
        Ranks ranks = Ranks::Plain;
        std::vector<Piece> shown; // "returns " "3 × bet"
        std::string spoken;       // the whole row as a sentence
    };

    static std::vector<Row> rows();

    // Every row, one sentence each.
    static std::string spoken();
};
