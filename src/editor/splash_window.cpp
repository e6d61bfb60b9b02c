/*
 * Builds the start-up window from four centred white labels over a painted picture. The
 * constructor sets up the labels, size and place, while paintEvent draws the picture behind them;
 * showing and closing the window is left to the caller.
 */
#include "editor/splash_window.h"

#include "core/form_placement.h"
#include "core/globals.h"
#include "editor/brand_picture.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace vmk {

namespace {

// A pointSize of 0 keeps the default font size, as the two hints do; the transparent background
// lets the picture show through.
QLabel* splashLabel(QWidget* parent, const QString& name, const QString& text, int pointSize,
                    bool bold) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    if (pointSize > 0)
        font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return label;
}

} // namespace

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplash"));
    // Must come before Label2, which takes the version text once and does not follow later
    // changes.
    if (gAppVersion.VersionText.isEmpty())
        initAppVersion();

    Label1 = splashLabel(this, QStringLiteral("Label1"), QStringLiteral("Vellumark"), 28, true);
    Label2 = splashLabel(this, QStringLiteral("Label2"), gAppVersion.VersionText, 11, false);
    Label3 =
        splashLabel(this, QStringLiteral("Label3"),
                    QStringLiteral("Hold SHIFT key to reset File and Window settings"), 0, false);
    Label4 = splashLabel(
        this, QStringLiteral("Label4"),
        QStringLiteral("Hold CTL and SHIFT key to reset ALL Directories and Options"), 0, false);

    auto* layout = new QVBoxLayout(this);
    // Spare height is split 1 to 3: of 200 spare pixels, 50 go above the title and 150 below the
    // version.
    layout->addStretch(1);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addStretch(3);
    layout->addWidget(Label3);
    layout->addWidget(Label4);

    setFixedSize(480, 300);
    CenterForm(this);
}

void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(rect(), brandPicture(size()));
}

} // namespace vmk
