#include "cWindowBuilder.h"

#include "MainWindow.h"
#include "WindowLayout.h"
#include "cCachedControlStyle.h"
#include "cPicturePlace.h"
#include "cSoundLevelList.h"
#include "cTableFrame.h"
#include "cTablePainter.h"
#include "cValueBox.h"
#include "cWindowLook.h"
#include "text/cPayTableWording.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <map>
#include <string>
#include <variant>

namespace {

// A text of the window's layout in the player's language; none for no text.
QString layoutWords(const char* text)
{
    return text && *text ? QCoreApplication::translate("WindowLayout", text) : QString();
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QRect& place, const QString& caption,
                        const QString& toolTip = {})
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setStyle(cCachedControlStyle::shared());
    button->setGeometry(place);
    // Enter presses the button that has the focus, as Space does.
    button->setAutoDefault(true);
    if (!toolTip.isEmpty())
        button->setToolTip(toolTip);
    return button;
}

} // namespace

QLabel* cWindowBuilder::makeValueBox(QWidget* parent, const QString& name, const QRect& place,
                                     const QString& caption)
{
    auto* label = new cValueBox(caption, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(cWindowLook::valueFont());
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, cWindowLook::valueRed());
    label->setPalette(pal);
    return label;
}

QLabel* cWindowBuilder::makePicturePlace(QWidget* parent, const QString& name, const QRect& place)
{
    auto* label = new cPicturePlace(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, cWindowLook::tableGreen());
    label->setPalette(pal);
    return label;
}

void cWindowBuilder::build(MainWindow& w)
{
    using WindowLayout::Kind;
    std::map<std::string, QWidget*> built;
    for (const WindowLayout::Control& row : WindowLayout::controls()) {
        QWidget* parent = row.in ? built.at(row.in) : &w;
        const QString name = QString::fromLatin1(row.name);
        const QString spoken = layoutWords(row.spoken);
        QWidget* widget = nullptr;
        switch (row.kind) {
        case Kind::CardFrame:
        case Kind::ShoeFrame: {
            widget = new cTableFrame(parent);
            break;
        }
        case Kind::ResultPicture:
            widget = makePicturePlace(parent, name, row.place);
            break;
        case Kind::ValueBox:
            widget = makeValueBox(parent, name, row.place, spoken);
            break;
        case Kind::SplitHeader: {
            auto* label = new QLabel(parent);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignRight | Qt::AlignTop);
            label->setFont(cWindowLook::splitHeaderFont());
            label->setAutoFillBackground(true);
            QPalette pal = label->palette();
            pal.setColor(QPalette::Window, cWindowLook::tableGreen());
            pal.setColor(QPalette::WindowText, Qt::white);
            label->setPalette(pal);
            widget = label;
            break;
        }
        case Kind::SoundList: {
            auto* list = new cSoundLevelList(parent);
            list->setEditable(false);
            list->addItem(layoutWords(row.caption));
            QPalette pal = list->palette();
            for (auto role : {QPalette::Base, QPalette::Button, QPalette::Window})
                pal.setColor(role, Qt::black);
            for (auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
                pal.setColor(role, Qt::white);
            list->setPalette(pal);
            // Leaving the list sets the level (MainWindow::eventFilter).
            list->installEventFilter(&w);
            widget = list;
            break;
        }
        case Kind::PayTable: {
            auto* picture = new cPicturePlace(parent);
            picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            picture->setAutoFillBackground(true);
            QPalette pal = picture->palette();
            pal.setColor(QPalette::Window, Qt::black);
            picture->setPalette(pal);
            // The same rows the picture shows, as sentences.
            picture->setAccessibleDescription(QString::fromStdString(cPayTableWording::spoken()));
            widget = picture;
            break;
        }
        case Kind::ShoeMeter: {
            auto* meter = new QProgressBar(parent);
            meter->setRange(0, 100);
            meter->setValue(0);
            meter->setTextVisible(false);
            meter->setStyle(cCachedControlStyle::shared());
            widget = meter;
            break;
        }
        case Kind::Button: {
            auto* button = makeButton(parent, name, row.place, layoutWords(row.caption), layoutWords(row.tip));
            QObject::connect(button, &QPushButton::clicked, &w, row.click);
            widget = button;
            break;
        }
        }
        widget->setObjectName(name);
        widget->setGeometry(row.place);
        if (!spoken.isEmpty() && row.kind != Kind::ValueBox)
            widget->setAccessibleName(spoken);
        if (*row.described)
            widget->setAccessibleDescription(layoutWords(row.described));
        std::visit([&](auto member) { w.*member = static_cast<std::remove_reference_t<decltype(w.*member)>>(widget); },
                   row.member);
        built.emplace(row.name, widget);
    }

    // The pay table's picture comes as the window is shown (cTableBackdrop).
    w.picBonus->resize(cTablePainter::payTableSize);

    // Card places. Within a frame the later card covers the right part of the one before it, and
    // the result picture lies over them all: widgets created (or raised) later stack in front.
    for (int i = 0; i < TableControls::cardPlaces; ++i) {
        w.dealerCard.push_back(makePicturePlace(w.Frame2, QStringLiteral("dealerCard_%1").arg(i),
                                                WindowLayout::cardPlace.translated(WindowLayout::dealerLefts[i], 0)));
        w.playerCard.push_back(makePicturePlace(w.Frame1, QStringLiteral("playerCard_%1").arg(i),
                                                WindowLayout::cardPlace.translated(WindowLayout::playerLefts[i], 0)));
    }
    w.picDealerResults->raise();
    w.picResults->raise();

    buildSplitFrames(w);
    // The frames take the pay table's place only: the sound list above them stays whole.
    w.cboPlaySounds->raise();

    // Tab order: the buttons and the list, by their tab numbers; cards, labels and frames take
    // no focus.
    std::vector<const WindowLayout::Control*> order;
    for (const auto& row : WindowLayout::controls())
        if (row.kind == Kind::Button || row.kind == Kind::SoundList)
            order.push_back(&row);
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->tab < b->tab; });
    for (size_t i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(built.at(order[i]->name), built.at(order[i + 1]->name));
    built.at(order.front()->name)->setFocus();
}

void cWindowBuilder::buildSplitFrames(MainWindow& w)
{
    // Split-hand display, created after the pay table so it stands in front of it.
    for (int f = 0; f < TableControls::smallFrames; ++f) {
        auto* frame = new cTableFrame(&w);
        frame->setObjectName(QStringLiteral("frmSmallHand_%1").arg(f));
        frame->setGeometry(WindowLayout::smallHandFrame.translated(0, WindowLayout::smallHandFrameStep * f));
        w.frmSmallHand[f] = frame;
        for (int k = 0; k < TableControls::smallPlaces; ++k) {
            const int index = f * TableControls::smallPlaces + k;
            // The fourth frame runs right to left: its first card stands at the right end.
            const int step = WindowLayout::smallPlaceStep * (f == 3 ? TableControls::smallPlaces - 1 - k : k);
            w.splitPic[index] = makePicturePlace(frame, QStringLiteral("splitPic_%1").arg(index),
                                                 WindowLayout::smallPlace.translated(step, 0));
        }
        w.splitTotal[f] = makeValueBox(frame, QStringLiteral("splitTotal_%1").arg(f), WindowLayout::splitTotalPlace,
                                       MainWindow::tr("Split hand %1 total").arg(f + 1));
    }
}

void cWindowBuilder::buildPractice(MainWindow& w)
{
    // In the felt's free corner right of the title, above the bet; the count wraps to as many as
    // four lines, for the longer languages. Leave practice goes beside Strategy on the bottom bar.
    w.lblPracticeBalance = new QLabel(&w);
    w.lblPracticeBalance->setObjectName(QStringLiteral("lblPracticeBalance"));
    w.lblPracticeBalance->setGeometry(376, 6, 210, 16);
    w.lblPracticeCount = new QLabel(&w);
    w.lblPracticeCount->setObjectName(QStringLiteral("lblPracticeCount"));
    w.lblPracticeCount->setGeometry(376, 22, 210, 62);
    w.lblPracticeCount->setWordWrap(true);
    // White on the felt (a palette, not a style sheet: one costs the window's start-up a style of
    // its own to build).
    QPalette white;
    white.setColor(QPalette::WindowText, Qt::white);
    for (QLabel* label : {w.lblPracticeBalance, w.lblPracticeCount}) {
        label->setPalette(white);
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        label->setFocusPolicy(Qt::TabFocus);
        label->hide();
    }
    w.cmdLeavePractice = new QPushButton(MainWindow::tr("&Leave practice"), &w);
    w.cmdLeavePractice->setObjectName(QStringLiteral("cmdLeavePractice"));
    w.cmdLeavePractice->setGeometry(456, 568, 129, 25);
    w.cmdLeavePractice->hide();
    QObject::connect(w.cmdLeavePractice, &QPushButton::clicked, &w, &MainWindow::cmdLeavePractice_Click);
}
