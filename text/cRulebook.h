#pragma once

#include "cRuleExample.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

// The whole rulebook of the table, in sections, written from the rules table (model/TableRules.h)
// and the table's button captions: every amount, multiple and limit in it is read, none typed.
// Each statement carries example deals that show it, with the facts the tests check by playing
// them through the engine. One source for the Rules window, the README and the manual page
// (cRulebookFormat), so the three never disagree.
class cRulebook {
    Q_DECLARE_TR_FUNCTIONS(cRulebook)

public:
    // One statement of a rule and the deals that show it. A statement about the window rather than
    // play (a key, what Cash Out keeps) has none: the window's own tests show those.
    struct Statement {
        QString text;
        std::vector<cRuleExample> examples;
    };

    // A paragraph, a list, or a table whose first row is its header. Texts are plain: no markup.
    struct Block {
        enum class Kind { Paragraph, List, Table };
        Kind kind = Kind::Paragraph;
        std::vector<Statement> items;           // the paragraph (one item) or the list items
        std::vector<std::vector<QString>> rows; // the table, header first
        std::vector<cRuleExample> rowExamples;  // a table's rows shown by deals, one a row
    };

    struct Section {
        QString title;
        std::vector<Block> blocks;
    };

    static std::vector<Section> sections();
};
