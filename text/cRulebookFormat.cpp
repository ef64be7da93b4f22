/*
 * Writes the rulebook from cRulebook::sections() out three ways: Markdown, manual-page (roff)
 * source and HTML. Each writer walks the sections, then each section's blocks by kind, and puts a
 * statement's example words under it through exampleWords, so the three show the same examples in
 * the same order. A paragraph block reads only its first statement. Markdown and HTML keep a
 * table's first row as its header, while the manual page folds each later row into a tagged
 * paragraph. Only the manual page passes text through roffEscaped; HTML escapes with
 * toHtmlEscaped, and Markdown writes the texts as they are.
 */
#include "cRulebookFormat.h"

#include "cRulebook.h"

#include <QCoreApplication>

namespace {

using Block = cRulebook::Block;
using Statement = cRulebook::Statement;

// The examples' words a rule shows, in order; an example that shares the words of the one after it
// (the two ends of a limit, say) has none of its own.
QStringList exampleWords(const std::vector<cRuleExample>& examples)
{
    // Keeps the first appearance of each text: an empty one is skipped, and so is a repeat of any
    // earlier one, next to it or not, so words "A", "A", "B" give the list "A", "B".
    QStringList words;
    for (const cRuleExample& e : examples)
        if (!e.words().isEmpty() && !words.contains(e.words()))
            words << e.words();
    return words;
}

QString exampleLabel()
{
    // Translated under the cRulebookFormat context, so all three writers use one catalogue entry
    // for the label.
    return QCoreApplication::translate("cRulebookFormat", "For example:");
}

// Manual-page text: backslashes escaped, the times sign and the card suits as roff's own, and a
// line that would start with a control character kept as text.
QString roffEscaped(QString text)
{
    // Backslashes go first: done after the lines below, this would turn their own escapes into
    // text, "\(mu" becoming "\e(mu".
    text.replace(QLatin1Char('\\'), QStringLiteral("\\e"));
    text.replace(QChar(0x00d7), QStringLiteral("\\(mu"));
    text.replace(QChar(0x2660), QStringLiteral("\\(SP"));
    text.replace(QChar(0x2665), QStringLiteral("\\(HE"));
    text.replace(QChar(0x2666), QStringLiteral("\\(DI"));
    text.replace(QChar(0x2663), QStringLiteral("\\(CL"));
    // roff reads a line that begins with a dot or an apostrophe as a request; the zero-width "\&"
    // in front makes it print as text.
    if (text.startsWith(QLatin1Char('.')) || text.startsWith(QLatin1Char('\'')))
        text.prepend(QStringLiteral("\\&"));
    return text;
}

} // namespace

QString cRulebookFormat::markdown()
{
    QString out;
    for (const cRulebook::Section& s : cRulebook::sections()) {
        out += QStringLiteral("### ") + s.title + u'\n';
        for (const Block& b : s.blocks) {
            out += u'\n';
            switch (b.kind) {
            case Block::Kind::Paragraph:
                // A paragraph block must hold at least one statement: front() on an empty items is
                // undefined.
                out += b.items.front().text + u'\n';
                for (const QString& words : exampleWords(b.items.front().examples))
                    out += QStringLiteral("\n> *%1* %2\n").arg(exampleLabel(), words);
                break;
            case Block::Kind::List:
                for (const Statement& item : b.items) {
                    out += QStringLiteral("- ") + item.text + u'\n';
                    for (const QString& words : exampleWords(item.examples))
                        out += QStringLiteral("  - *%1* %2\n").arg(exampleLabel(), words);
                }
                break;
            case Block::Kind::Table:
                for (size_t r = 0; r < b.rows.size(); ++r) {
                    out += u'|';
                    for (const QString& cell : b.rows[r])
                        out += u' ' + cell + QStringLiteral(" |");
                    out += u'\n';
                    // Markdown needs a separator row under the header, one "---|" a column: three
                    // header cells give "|---|---|---|".
                    if (r == 0) {
                        out += u'|';
                        for (size_t c = 0; c < b.rows[r].size(); ++c)
                            out += QStringLiteral("---|");
                        out += u'\n';
                    }
                }
                // The examples follow the table after a blank line, as a list, since a table cell
                // cannot hold them.
                if (!b.rowExamples.empty()) {
                    out += u'\n';
                    for (const QString& words : exampleWords(b.rowExamples))
                        out += QStringLiteral("- *%1* %2\n").arg(exampleLabel(), words);
                }
                break;
            }
        }
        out += u'\n';
    }
    return out;
}

QString cRulebookFormat::man()
{
    QString out;
    // Appends straight into out, which it captures by reference; each example is an indented block
    // (.RS 4 to .RE) with the label in italics.
    auto examples = [&out](const std::vector<cRuleExample>& shown) {
        for (const QString& words : exampleWords(shown))
            out += QStringLiteral(".RS 4\n\\fI%1\\fR %2\n.RE\n").arg(exampleLabel(), roffEscaped(words));
    };
    for (const cRulebook::Section& s : cRulebook::sections()) {
        out += QStringLiteral(".SS ") + roffEscaped(s.title) + u'\n';
        for (const Block& b : s.blocks) {
            switch (b.kind) {
            case Block::Kind::Paragraph:
                out += QStringLiteral(".PP\n") + roffEscaped(b.items.front().text) + u'\n';
                examples(b.items.front().examples);
                break;
            case Block::Kind::List:
                for (const Statement& item : b.items) {
                    // A bullet paragraph with a two-character indent, one per list item.
                    out += QStringLiteral(".IP \\(bu 2\n") + roffEscaped(item.text) + u'\n';
                    examples(item.examples);
                }
                break;
            case Block::Kind::Table:
                // A tagged paragraph per row: the first cell, then the others named by their
                // column headings.
                for (size_t r = 1; r < b.rows.size(); ++r) {
                    // The first cell is the tag, so every row needs at least one cell.
                    out += QStringLiteral(".TP\n") + roffEscaped(b.rows[r][0]) + u'\n';
                    // The second cell starts the body without a heading; a row of one cell has an
                    // empty body.
                    QString body = b.rows[r].size() > 1 ? b.rows[r][1] : QString();
                    // From the third cell on each value is named by its header cell: header "A",
                    // "B", "C" and row "x", "y", "z" give tag "x" and body "y; C: z". The header
                    // row needs at least as many cells as the row.
                    for (size_t c = 2; c < b.rows[r].size(); ++c)
                        body += QStringLiteral("; ") + b.rows[0][c] + QStringLiteral(": ") + b.rows[r][c];
                    out += roffEscaped(body) + u'\n';
                }
                if (!b.rowExamples.empty()) {
                    // .PP ends the tagged-paragraph indent, so the examples stand under the table
                    // as a whole.
                    out += QStringLiteral(".PP\n");
                    examples(b.rowExamples);
                }
                break;
            }
        }
    }
    return out;
}

QString cRulebookFormat::html()
{
    // Returns its text rather than appending, so a list item can carry its examples inside its own
    // <li>.
    auto examples = [](const std::vector<cRuleExample>& shown) {
        QString out;
        for (const QString& words : exampleWords(shown))
            out += QStringLiteral("<p style=\"margin-left:18px; color:#30455a\"><i>%1</i> %2</p>\n")
                       .arg(exampleLabel().toHtmlEscaped(), words.toHtmlEscaped());
        return out;
    };
    QString out;
    for (const cRulebook::Section& s : cRulebook::sections()) {
        out += QStringLiteral("<h3>") + s.title.toHtmlEscaped() + QStringLiteral("</h3>\n");
        for (const Block& b : s.blocks) {
            switch (b.kind) {
            case Block::Kind::Paragraph:
                out += QStringLiteral("<p>") + b.items.front().text.toHtmlEscaped() +
                       QStringLiteral("</p>\n") + examples(b.items.front().examples);
                break;
            case Block::Kind::List:
                out += QStringLiteral("<ul>\n");
                for (const Statement& item : b.items)
                    out += QStringLiteral("<li>") + item.text.toHtmlEscaped() +
                           examples(item.examples) + QStringLiteral("</li>\n");
                out += QStringLiteral("</ul>\n");
                break;
            case Block::Kind::Table:
                out += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n");
                for (size_t r = 0; r < b.rows.size(); ++r) {
                    // Only the first row is written as heading cells.
                    const QString cell = r == 0 ? QStringLiteral("th") : QStringLiteral("td");
                    out += QStringLiteral("<tr>");
                    for (const QString& text : b.rows[r])
                        out += QStringLiteral("<%1>%2</%1>").arg(cell, text.toHtmlEscaped());
                    out += QStringLiteral("</tr>\n");
                }
                // No test for empty here: with no examples the lambda returns an empty string.
                out += QStringLiteral("</table>\n") + examples(b.rowExamples);
                break;
            }
        }
    }
    return out;
}
