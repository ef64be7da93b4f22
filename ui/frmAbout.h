#pragma once

#include <QDialog>

class QPushButton;

// The rules summary opened by the About button. Text only; created anew at every opening.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QPushButton* cmdClose;

public slots:
    void cmdClose_Click();
};
