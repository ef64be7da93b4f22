#pragma once

#include <QLabel>
#include <QString>

// A value box of the table: a label that shows one number (the balance, a bet, a total). It knows
// what its number is, so that assistive tools can say "Balance: 995" instead of a bare number.
class cValueBox : public QLabel {
    Q_OBJECT
public:
    cValueBox(const QString& caption, QWidget* parent = nullptr);

    // What the number is: "Balance", "Your total".
    QString caption() const { return what; }

private:
    QString what;
};
