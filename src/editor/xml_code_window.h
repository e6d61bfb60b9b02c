#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;

namespace vmk {

// The code window (frmXMLCode, "XML Code Listing") in which the object editors
// preview the XML or SCASM text of the object being edited. Its placement is
// kept in "Forms\XMLForm".
class frmXMLCode : public QDialog {
    Q_OBJECT
public:
    explicit frmXMLCode(QWidget* parent = nullptr);

    QTextEdit* rtfXML = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

// Shows the text in a new code window, modally.
void showXMLCodeWindow(const QString& text, QWidget* parent = nullptr);

// Points the editors' preview buttons and the message list's "XML Code" button
// at the code window and the compile dialog. Called once at start-up.
void installGenerationWindows();

} // namespace vmk
