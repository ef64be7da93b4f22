#pragma once

#include <QDialog>

class QPushButton;

// The rules summary opened by the About button, with the version; its Rules button opens the
// whole rulebook. Created anew at every opening.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QPushButton* cmdClose;
    QPushButton* cmdRules;

public slots:
    void cmdClose_Click();
    void cmdRules_Click();
};
