#pragma once

#include <QAccessibleWidget>

class cValueBox;

// What assistive tools see of a value box: a static text named by its caption and its number
// ("Balance: 995"), whose value is the number. The name follows the box's text, and the label
// announces each change of it as a name change.
class cAccessibleValueBox : public QAccessibleWidget {
public:
    explicit cAccessibleValueBox(cValueBox* box);

    QString text(QAccessible::Text t) const override;

private:
    QString shownValue() const;
};
