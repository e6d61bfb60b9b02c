#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

namespace vmk {

// What the modal editors of airports, runways, ILS and their small dialogs
// share: the placement kept in "Forms\" + form key (restored when shown,
// saved when closed), F1 opening the help at the editor's context, and Esc and
// the close box acting exactly as the editor's Cancel button, flags included.
class EditorDialog : public QDialog {
    Q_OBJECT
public:
    // helpContext 0: F1 does nothing. withSize: the stored size is restored
    // too, not only the position.
    EditorDialog(const QString& formKey, int32_t helpContext, bool withSize, QWidget* parent);

    // Esc and the close box.
    void reject() override;
    // Every way of closing passes here: the placement is saved.
    void done(int result) override;

protected:
    // The dialog's Cancel: sets the flags and closes with done(Rejected).
    virtual void Cancel() = 0;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString mFormKey;
    int32_t mHelpContext = 0;
    bool mWithSize = false;
    bool mPlaced = false;
};

} // namespace vmk
