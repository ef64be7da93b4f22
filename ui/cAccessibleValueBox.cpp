/*
 * Gives assistive tools a value box's name and value from its caption and shown text, reading
 * "none" while the text holds no digit.
 */
#include "cAccessibleValueBox.h"

#include "cValueBox.h"

#include <algorithm>

cAccessibleValueBox::cAccessibleValueBox(cValueBox* box)
    : QAccessibleWidget(box, QAccessible::StaticText)
{
}

QString cAccessibleValueBox::shownValue() const
{
    // Between deals some boxes show only dashes ("--", " - "): nothing to read out.
    const QString shown = static_cast<cValueBox*>(widget())->text().trimmed();
    const bool hasDigit = std::any_of(shown.begin(), shown.end(), [](QChar c) { return c.isDigit(); });
    return hasDigit ? shown : QCoreApplication::translate("cAccessibleValueBox", "none");
}

QString cAccessibleValueBox::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        // Caption "Balance" with text "995" gives "Balance: 995"; with "--" it gives "Balance:
        // none".
        return static_cast<cValueBox*>(widget())->caption() + QStringLiteral(": ") + shownValue();
    case QAccessible::Value:
        return shownValue();
    default:
        return QAccessibleWidget::text(t);
    }
}
