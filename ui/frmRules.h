#pragma once

#include <QDialog>

class QPushButton;
class QTextBrowser;

// The whole rulebook (cRulebook, with its example deals), opened from the About window: one scrollable, read-only text a
// screen reader can read line by line, and an OK button. Escape closes it too.
class frmRules : public QDialog {
    Q_OBJECT
public:
    explicit frmRules(QWidget* parent = nullptr);

    QTextBrowser* txtRules;
    QPushButton* cmdClose;

public slots:
    void cmdClose_Click();
};
