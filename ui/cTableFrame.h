#pragma once

#include <QString>
#include <QWidget>

// A frame of the table: filled with the table green, a thin light outline and an optional
// caption in white set into its top edge. Children are placed relative to its top-left corner.
class cTableFrame : public QWidget {
    Q_OBJECT
public:
    explicit cTableFrame(QWidget* parent = nullptr);

    QString title() const { return caption; }
    void setTitle(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString caption;
    // The font's line height and the caption's width, measured at the first paint after the font
    // or the caption changed: asking the font for them costs more than painting the frame.
    int lineHeight = -1;
    int captionWidth = -1;
};
