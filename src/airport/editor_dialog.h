#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <optional>

class QAbstractButton;

namespace vmk {

// The one base of every kind's modal editor. It owns the ways of closing:
// OK runs the dialog's own check-and-store and closes only when that
// succeeds; Cancel, Esc and the title bar's close box are one and the same
// Cancel. Each way leaves gOKFlag, gCancelFlag and gRedrawFlag as the dialog
// declares. It also keeps the placement in "Forms\" + form key (restored when
// first shown, saved whenever the dialog closes) and opens the help at the
// editor's context on F1.
class EditorDialog : public QDialog {
    Q_OBJECT
public:
    // How much of the stored placement comes back when the dialog is shown.
    enum class Placement { None, Position, PositionAndSize };

    // The values a way of closing leaves in the shared flags; a flag without
    // a value keeps what it held.
    struct Flags {
        std::optional<int16_t> ok = std::nullopt;
        std::optional<int16_t> cancel = std::nullopt;
        std::optional<int16_t> redraw = std::nullopt;
    };

    struct Setup {
        // Empty: no placement is kept.
        QString formKey;
        Placement placement = Placement::Position;
        // 0: F1 does nothing.
        int32_t helpContext = 0;
        Flags afterOK;
        Flags afterCancel;
    };

    EditorDialog(const Setup& setup, QWidget* parent);

    // Esc and the close box.
    void reject() override;
    // Every way of closing passes here: the placement is saved.
    void done(int result) override;

protected:
    // The OK button: the numeric boxes first (numericBoxesHoldNumbers), then
    // the dialog's own checks.
    void OK();
    // The Cancel button, Esc and the close box: Cancel's flags, then closed.
    virtual void Cancel();
    // The dialog's checks in their order and, when every one passes, the
    // form into its edit record. False: a check failed, the dialog stays open.
    virtual bool checkAndStore() = 0;
    // A numeric box refused OK before the dialog's own checks ran: what the
    // dialog does after a failed check of its own, beyond the box and focus.
    virtual void numberRefused() {}
    // Once, when the dialog is first shown, before its placement comes back.
    virtual void loadForm() {}
    // The dialog's OK and Cancel buttons, and its Help button if it has one
    // (the help at the editor's context, as F1).
    void useButtons(QAbstractButton* ok, QAbstractButton* cancel, QAbstractButton* help = nullptr);
    // Another way of closing (a Remove button, a pick in a list).
    void closeWith(const Flags& flags, int result);
    int32_t helpContext() const { return mSetup.helpContext; }

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Setup mSetup;
    bool mShown = false;
};

} // namespace vmk
