#include "frmRules.h"

#include "cWindowLook.h"
#include "text/cRulebookFormat.h"

#include <QPushButton>
#include <QTextBrowser>

frmRules::frmRules(QWidget* parent) : QDialog(parent)
{
    // The About window's light green, and black on white for the text whatever the desktop's
    // theme.
    cWindowLook::setUpFixedDialog(*this, QStringLiteral("frmRules"), tr("Rules"), {560, 600},
                                  cWindowLook::aboutGreen());
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, cWindowLook::dialogText());
    setPalette(pal);

    // The text first, so it has the focus when the window opens: the arrow and page keys scroll
    // it, and a screen reader starts reading at its first line.
    txtRules = new QTextBrowser(this);
    txtRules->setObjectName(QStringLiteral("txtRules"));
    txtRules->setAccessibleName(tr("Rules"));
    txtRules->setGeometry(8, 8, 544, 545);
    txtRules->setFont(cWindowLook::rulesFont());
    txtRules->document()->setDefaultFont(cWindowLook::rulesFont());
    txtRules->setOpenLinks(false);
    txtRules->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtRules->setFocusPolicy(Qt::StrongFocus);
    // The caret lets the keyboard (and a screen reader following it) move by line.
    txtRules->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    txtRules->setHtml(cRulebookFormat::html());

    cmdClose = new QPushButton(tr("&OK"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setGeometry(479, 563, 73, 29);
    cmdClose->setDefault(true);
    connect(cmdClose, &QPushButton::clicked, this, &frmRules::cmdClose_Click);

    txtRules->setFocus();
}

void frmRules::cmdClose_Click()
{
    accept();
}
