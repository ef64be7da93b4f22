#pragma once

#include <QLabel>

#include <functional>
#include <memory>

class cBackgroundLane;
class cHintAdvisor;
class cTableController;
class QShortcut;

// The hint at the table: F1 at any decision shows a small bubble above the action buttons naming
// the best play and the expected net of every action on offer (return less stake, per credit of
// the hand's bet), with a line under them that says so; the next button pressed, or Escape, takes
// it away. Screen readers get the same text as the bubble's name, announced as an alert, or
// through the announcer the window gives it, and the line under it as its description. Between
// deals the key does nothing.
//
// The advisor reads its prepared data when the key is first pressed, within the frame. Without a
// usable file the data is worked out on the window's background lane, a moment after the window is
// first shown (or when the file is found unusable); a key pressed before it is done shows
// "Working it out…" and then the hint, as the lane hands the work back. The work shares only the
// advisor, and stops early when the lane closes.
class cHintBubble : public QLabel {
    Q_OBJECT
public:
    // The bubble lives on `window`, reads `table`, and stands above `anchor` (the first action
    // button); slow work goes to `lane`, which must outlive it. `advisor` may be given one
    // already prepared.
    cHintBubble(QWidget& window, const cTableController& table, QWidget& anchor, cBackgroundLane& lane,
                std::shared_ptr<cHintAdvisor> advisor = nullptr);

    static constexpr int prepareDelayMs = 1000;

    // The key's action: the hint for the decision open now.
    void ask();
    void dismiss();
    // Starts working the data out now, unless it has started already or the advisor is ready.
    void prepare();

    // The one-line text given to screen readers (the bubble shows it on two lines).
    const QString& announcement() const { return spoken; }
    // Where that text is spoken as the bubble shows it; without one, the bubble raises an alert.
    void setAnnouncer(std::function<void(const QString&)> speak) { announce = std::move(speak); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // `note` is shown under `text` and given as the description, not spoken with the alert.
    void present(const QString& text, const QString& note = {});
    void prepared();

    QWidget& window;
    const cTableController& table;
    QWidget& anchor;
    cBackgroundLane& lane;
    std::shared_ptr<cHintAdvisor> advisor;
    QShortcut* escape;
    QString spoken;
    std::function<void(const QString&)> announce;
    bool waiting = false; // asked before the advisor was ready
    bool shownOnce = false;
    bool started = false;
};
