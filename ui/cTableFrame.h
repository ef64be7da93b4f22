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

private:
    QString caption;
};
