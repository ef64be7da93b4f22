#include "frmResetBalance.h"

#include "cWindowLook.h"
#include "table/ISettingsStore.h"
#include "text/cBalanceEntry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QString frmResetBalance::notANumberMessage()
{
    return tr("Um... try entering a number!");
}

QString frmResetBalance::negativeMessage()
{
    return tr("     Think positive!     \r\n\r\nStart with a positive number!");
}

QString frmResetBalance::tooLargeMessage()
{
    return tr("That is more than the table can hold!\r\n\r\nEnter a balance of %1 or less.")
        .arg(cBalanceEntry::largest);
}

QString frmResetBalance::notSavedMessage()
{
    return tr("Your new balance could not be saved.\r\n\r\n"
              "Check that your settings folder can be written to, then try again.");
}

frmResetBalance::frmResetBalance(ISettingsStore& store, MessageFn message, QWidget* parent)
    : QDialog(parent), store(store), message(std::move(message))
{
    // Its own font and its own text colour on its own background: neither the desktop's font size
    // nor a dark theme's light text may reach the light cyan.
    cWindowLook::setUpFixedDialog(*this, QStringLiteral("frmResetBalance"), tr("Reset Balance"), {190, 112},
                                  QColor(192, 255, 255));

    Label1 = new QLabel(tr("Enter your new balance:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(23, 16, 129, 17);

    txtCreds = new QLineEdit(this);
    txtCreds->setObjectName(QStringLiteral("txtCreds"));
    txtCreds->setGeometry(79, 40, 73, 19);
    txtCreds->setAccessibleName(tr("New balance"));

    cmdOK = new QPushButton(tr("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(120, 80, 57, 25);
    cmdOK->setDefault(true);

    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(8, 80, 57, 25);
    // OK is the default only while no other button has the focus: Enter presses the focused
    // button, so Enter on Cancel cancels.
    cmdCancel->setAutoDefault(true);

    setTabOrder(txtCreds, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    txtCreds->setFocus();

    connect(cmdOK, &QPushButton::clicked, this, &frmResetBalance::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmResetBalance::cmdCancel_Click);
}

void frmResetBalance::cmdOK_Click()
{
    const auto entry = cBalanceEntry::parse(txtCreds->text().toStdString());
    switch (entry.verdict) {
    case cBalanceEntry::Verdict::NotANumber:
        message(notANumberMessage());
        return;
    case cBalanceEntry::Verdict::Negative:
        message(negativeMessage());
        return;
    case cBalanceEntry::Verdict::TooLarge:
        message(tooLargeMessage());
        return;
    case cBalanceEntry::Verdict::Accepted:
        break;
    }
    // The table reads the new balance back from the store, so a failed write must not close the
    // dialog as if it had worked.
    if (!store.writeBalance(entry.value)) {
        message(notSavedMessage());
        return;
    }
    m_reallyReset = true;
    accept();
}

void frmResetBalance::cmdCancel_Click() { reject(); }

void frmResetBalance::reject()
{
    // Cancel, Escape and the close box all come here: nothing is stored.
    m_reallyReset = false;
    QDialog::reject();
}
