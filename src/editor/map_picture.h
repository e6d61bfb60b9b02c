#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace vmk {

// The map surface of a map window (picScene). What is drawn on the map stays
// in a picture of the widget's size until it is drawn over: the widget only
// shows that picture. Drawing goes through a QPainter on Picture(); the
// exclusive-or draw mode works on it, so an outline drawn twice is gone.
class MapPicture : public QWidget {
    Q_OBJECT
public:
    explicit MapPicture(QWidget* parent = nullptr);

    // The picture, at the widget's present size. After a size change it keeps
    // what was drawn and the new part has the background colour.
    QImage& Picture();
    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const { return mBackground; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage mImage;
    QColor mBackground = Qt::black;
};

} // namespace vmk
