#pragma once

#include <QString>

// The rulebook (cRulebook) written out for the places that carry it, each rule with its example
// deals under it: Markdown for the README, manual-page source for the RULES section, and the HTML
// the Rules window shows.
class cRulebookFormat {
public:
    // Each section a level-3 heading; examples as a nested list under their rule.
    static QString markdown();
    // The body of a RULES section: .SS per section.
    static QString man();
    // Headings, paragraphs, lists and tables, for a rich-text view.
    static QString html();
};
