#pragma once

#include <string>
#include <vector>

// The whole rulebook of the table, in sections, written from the rules table (model/TableRules.h)
// and the table's button captions: every amount, multiple and limit in it is read, none typed.
// One source for the Rules window (html), the README (markdown) and the manual page (man), so the
// three never disagree. Plain C++, no widgets.
class cRulebook {
public:
    // A paragraph, a list, or a table whose first row is its header. Texts are plain: no markup.
    struct Block {
        enum class Kind { Paragraph, List, Table };
        Kind kind = Kind::Paragraph;
        std::vector<std::string> items;             // the paragraph (one item) or the list items
        std::vector<std::vector<std::string>> rows; // the table, header first
    };

    struct Section {
        std::string title;
        std::vector<Block> blocks;
    };

    static std::vector<Section> sections();

    // The rulebook as Markdown, each section a level-3 heading.
    static std::string markdown();
    // As manual-page source (the body of a RULES section: .SS per section).
    static std::string man();
    // As the HTML a rich-text view shows: headings, paragraphs, lists and tables.
    static std::string html();
};
