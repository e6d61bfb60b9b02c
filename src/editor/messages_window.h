#pragma once

#include <QDialog>
#include <functional>

class QPushButton;
class QTreeWidget;

namespace vmk {

// The program-wide message list (frmMessages) in which generation,
// compilation, installation and the library build report their steps.
// Modeless; Close only hides it, so its lines stay for the next showing.
class MessagesWindow : public QDialog {
    Q_OBJECT
public:
    explicit MessagesWindow(QWidget* parent = nullptr);

    // Removes every line.
    void ClearLines();
    // Appends a line at the end and gives its index.
    int AddLine(const QString& text);
    // Appends the separating line, a single blank.
    int AddBlankLine();
    void SetBold(int line, bool bold = true);
    // Scrolls the list so that the line is visible.
    void EnsureVisible(int line);
    // Appends a line, makes it bold and scrolls it into view.
    int AddBoldLine(const QString& text);
    // Close is disabled while a run is going; the window is repainted at once.
    void SetCloseEnabled(bool enabled);
    // Shows the window without waiting and brings it to the front.
    void ShowMessages();
    // Repaints the window now (long runs keep the event loop busy).
    void Refresh();

    int LineCount() const;
    QString LineText(int line) const;
    bool IsBold(int line) const;

    // What "XML Code" does: shows the compile dialog on its first tab. Set by
    // the code that owns that dialog; nothing happens while none is set.
    static void setXmlCodeAction(std::function<void()> action);

    QTreeWidget* lstMessage = nullptr;
    QPushButton* cmdXML = nullptr;
    QPushButton* cmdClose = nullptr;

public slots:
    // Esc presses "XML Code", the window's cancel button.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();
    void cmdXML_Click();
};

// The one message list of the program, created on first use.
MessagesWindow& frmMessages();

// Makes frmMessages the program's message log (platform/message_log.h).
void installMessagesWindowLog();

} // namespace vmk
