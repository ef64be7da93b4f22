#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class ISettingsStore;
class QLabel;
class QLineEdit;
class QPushButton;

// The Reset Balance dialog: the player types a new balance; OK checks it and writes it to the
// store, and the opener reads it back from there. Created anew at every opening.
class frmResetBalance : public QDialog {
    Q_OBJECT
public:
    using MessageFn = std::function<void(const QString&)>;

    frmResetBalance(ISettingsStore& store, MessageFn message, QWidget* parent = nullptr);

    // True once a new balance was accepted and stored.
    bool m_reallyReset = false;

    static QString notANumberMessage();
    static QString negativeMessage();
    static QString tooLargeMessage();
    static QString notSavedMessage();

    QLabel* Label1;
    QLineEdit* txtCreds;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void reject() override; // Cancel, Escape and the close box


private:
    ISettingsStore& store;
    MessageFn message;
};
