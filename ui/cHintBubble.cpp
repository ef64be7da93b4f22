#include "cHintBubble.h"

#include "cHintWording.h"
#include "lane/cBackgroundLane.h"
#include "odds/cHintAdvisor.h"
#include "odds/cHintPosition.h"
#include "table/cTableController.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QShortcut>
#include <QTimer>

namespace {

constexpr int gap = 6;        // between the bubble and the buttons
constexpr int maxWidth = 460; // wider hints wrap

// The bubble is an alert to assistive technology, so a screen reader speaks it as it appears.
QAccessibleInterface* bubbleAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("cHintBubble") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
    return nullptr;
}

} // namespace

cHintBubble::cHintBubble(QWidget& window, const cTableController& table, QWidget& anchor,
                         cBackgroundLane& lane, std::shared_ptr<cHintAdvisor> advisor)
    : QLabel(&window), window(window), table(&table), anchor(anchor), lane(lane),
      advisor(advisor ? std::move(advisor) : std::make_shared<cHintAdvisor>())
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(bubbleAccessible);
        return true;
    }();
    (void)factoryInstalled;

    setObjectName(QStringLiteral("hintBubble"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(4);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::ToolTipText));
    setPalette(pal);
    hide();

    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, &cHintBubble::ask);
    escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    escape->setContext(Qt::WindowShortcut);
    escape->setEnabled(false);
    connect(escape, &QShortcut::activated, this, &cHintBubble::dismiss);

    // Any button pressed (by mouse, key or access key) is the next action.
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        connect(button, &QAbstractButton::pressed, this, &cHintBubble::dismiss);
    window.installEventFilter(this);
}

bool cHintBubble::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window && event->type() == QEvent::Show && !shownOnce) {
        shownOnce = true;
        // With a prepared file (its header looked at then, a few hundred bytes, after the first
        // frames) nothing more is done until the key asks for it.
        QTimer::singleShot(prepareDelayMs, this, [this] {
            if (!advisor->expectsFile(true))
                prepare();
        });
    }
    return QLabel::eventFilter(watched, event);
}

void cHintBubble::prepare()
{
    if (started || advisor->ready())
        return;
    started = true;
    lane.post(
        QStringLiteral("hint data"),
        [advisor = advisor](const std::atomic<bool>& cancelled) {
            advisor->prepare(&cancelled);
            return QVariant();
        },
        this, [this](const QVariant&) { prepared(); });
}

void cHintBubble::prepared()
{
    if (waiting && advisor->ready())
        ask();
}

void cHintBubble::ask()
{
    const auto position = cHintPosition::of(table->engine());
    if (!position)
        return;
    // The prepared file is read here, on first need, unless the data is being worked out.
    if (!advisor->ready() && !started)
        advisor->load();
    if (!advisor->ready()) {
        waiting = true;
        prepare();
        present(tr("Working it out\u2026"));
        return;
    }
    waiting = false;
    if (const auto hint = advisor->advise(*position))
        present(cHintWording::of(*hint),
                tr("Expected net per credit of the hand's bet"));
}

void cHintBubble::dismiss()
{
    waiting = false;
    escape->setEnabled(false);
    hide();
}

void cHintBubble::present(const QString& text, const QString& note)
{
    spoken = text;
    // The best play on the first line, the values under it.
    QString shown = text;
    const qsizetype split = shown.indexOf(QLatin1String("   "));
    if (split > 0)
        shown.replace(split, 3, QLatin1Char('\n'));
    // An action and its value stay together on a line.
    for (qsizetype i = 0; i + 1 < shown.size(); ++i) {
        const QChar next = shown[i + 1];
        if (shown[i] == QLatin1Char(' ')
            && (next == QChar(0x2212) || next == QLatin1Char('+') || (next >= QLatin1Char('0') && next <= QLatin1Char('9'))))
            shown[i] = QChar(0x00a0);
    }
    if (!note.isEmpty())
        shown += QLatin1Char('\n') + note;
    setText(shown);
    setAccessibleName(text);
    setAccessibleDescription(note);

    // As wide as the longest line, up to a limit past which it wraps between actions.
    const QFontMetrics metrics(font());
    int longest = 0;
    for (const QString& line : shown.split(QLatin1Char('\n')))
        longest = std::max(longest, metrics.horizontalAdvance(line));
    const int chrome = 2 * (margin() + frameWidth()) + 2;
    const int wide = std::min(longest + chrome, maxWidth);
    resize(wide, heightForWidth(wide));

    const QPoint corner = anchor.mapTo(&window, QPoint(0, 0));
    const int left = std::clamp(corner.x(), 0, std::max(0, window.width() - width()));
    move(left, std::max(0, corner.y() - gap - height()));
    escape->setEnabled(true);
    show();
    raise();

    // Readers of this desktop do not speak an alert that is not a window of its own.
    if (announce) {
        announce(text);
        return;
    }
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(this, text);
    QAccessible::updateAccessibility(&announcement);
#endif
}
