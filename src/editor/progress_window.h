#pragma once

#include "platform/progress_display.h"

#include <QWidget>

class QFrame;
class QLabel;
class QProgressBar;

namespace vmk {

// The progress window (FrmProg) the project loader shows while a file loads.
// It has no close box: the loader deletes it at the end or on an error.
class ProgressWindow : public QWidget, public ProgressDisplay {
    Q_OBJECT
public:
    explicit ProgressWindow(QWidget* parent = nullptr);

    // The name of the file being loaded.
    void SetFileName(const QString& name) override;
    // The current step ("Reinitializing...", a section name...).
    void SetStep(const QString& text) override;
    // The whole percentage read so far, 0..100; the bar moves only when it changes.
    void SetPercent(int percent) override;
    // Repaints the window now (the loader keeps the event loop busy).
    void Refresh() override;

    QLabel* Label1 = nullptr;
    QLabel* Lib = nullptr;
    QLabel* Lib2 = nullptr;
    QFrame* ProgressBar1 = nullptr;
    QProgressBar* ProgressBar2 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
};

// Makes the progress window the display of every project load.
void installProgressWindow();

} // namespace vmk
