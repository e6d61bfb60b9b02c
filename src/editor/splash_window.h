#pragma once

#include <QWidget>

class QLabel;

namespace vmk {

// The start-up splash (frmSplash): borderless, a picture with the product
// name, the version text and the two reset hints.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vmk
