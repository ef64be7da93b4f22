#pragma once

#include "odds/cCoachJudge.h"

#include <QMessageBox>

class QPushButton;

// The coach's word before a play that is not the best: what the best play is and what the chosen
// one gives up, in credits at the bet, with the two plays' values. "<best> instead" (the default)
// and "<play> anyway" say which to make; Escape or closing it makes none. A message box, so screen
// readers speak it as it opens.
class frmCoach : public QMessageBox {
    Q_OBJECT
public:
    enum class Choice { Nothing, Best, Chosen };

    frmCoach(const cCoachJudge::Objection& objection, int betSize, QWidget* parent = nullptr);

    Choice choice() const;

    // The name of a play as the coach says it ("Double", "Insurance").
    static QString playName(CoachPlay play);

    QPushButton* cmdInstead;
    QPushButton* cmdAnyway;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
