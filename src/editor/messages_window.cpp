/*
 * Keeps one modeless list of text lines for the whole program and feeds the message log into it.
 * Log calls pass through a small adapter that asks for the shared window each time, so the first
 * call creates it. A line is addressed by its zero-based row, which stays valid until the list is
 * cleared. Closing only hides the window; its placement is saved then and restored at the next
 * showing. installMessagesWindowLog has to run before log lines can arrive here.
 */
#include "editor/messages_window.h"

#include "platform/message_log.h"

#include "core/form_placement.h"
#include "core/twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

namespace vmk {

namespace {

const QString kFormKey = QStringLiteral("MessagesForm");

// Returned by reference, so the same function serves to set and to read the action. As a local
// static it exists from the first call, even before a window does.
std::function<void()>& xmlCodeAction() {
    static std::function<void()> action;
    return action;
}

} // namespace

MessagesWindow::MessagesWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmMessages"));
    setWindowTitle(QStringLiteral("MessageList"));
    setModal(false);
    setSizeGripEnabled(true);

    lstMessage = new QTreeWidget(this);
    lstMessage->setObjectName(QStringLiteral("lstMessage"));
    lstMessage->setColumnCount(1);
    lstMessage->setHeaderLabels({QStringLiteral("Runtime Messages")});
    lstMessage->setRootIsDecorated(false);
    // Bold rows can need another height than plain ones, so each row is measured.
    lstMessage->setUniformRowHeights(false);
    lstMessage->setSelectionMode(QAbstractItemView::SingleSelection);
    // layOut sets the column width itself; a stretched last section would override it.
    lstMessage->header()->setStretchLastSection(false);

    // "XML Code" is both the default and the cancel button: Enter and Esc press it.
    cmdXML = new QPushButton(QStringLiteral("XML Code"), this);
    cmdXML->setObjectName(QStringLiteral("cmdXML"));
    cmdXML->setDefault(true);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // Dialog buttons are auto-default: with the focus, this one would otherwise take Enter from
    // "XML Code".
    cmdClose->setAutoDefault(false);
    connect(cmdXML, &QPushButton::clicked, this, [this] { cmdXML_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { close(); });

    // At 1440 twips to the inch and 96 pixels to the inch, this is 480 by 360 pixels.
    resize(twipsToPixels(7200, this), twipsToPixels(5400, this));
}

void MessagesWindow::ClearLines() {
    lstMessage->clear();
}

// The list owns the new item. With three lines present, the new one gets index 3.
int MessagesWindow::AddLine(const QString& text) {
    lstMessage->addTopLevelItem(new QTreeWidgetItem({text}));
    return lstMessage->topLevelItemCount() - 1;
}

int MessagesWindow::AddBlankLine() {
    return AddLine(QStringLiteral(" "));
}

// An index out of range is ignored. font() returns a copy, so the changed font has to be set back.
void MessagesWindow::SetBold(int line, bool bold) {
    QTreeWidgetItem* item = lstMessage->topLevelItem(line);
    if (!item)
        return;
    QFont font = item->font(0);
    font.setBold(bold);
    item->setFont(0, font);
}

void MessagesWindow::EnsureVisible(int line) {
    if (QTreeWidgetItem* item = lstMessage->topLevelItem(line))
        lstMessage->scrollToItem(item);
}

int MessagesWindow::AddBoldLine(const QString& text) {
    const int line = AddLine(text);
    SetBold(line);
    EnsureVisible(line);
    return line;
}

void MessagesWindow::SetCloseEnabled(bool enabled) {
    cmdClose->setEnabled(enabled);
    Refresh();
}

void MessagesWindow::ShowMessages() {
    // A window just shown is on top already; one that was open comes forward.
    const bool wasVisible = isVisible();
    show();
    if (wasVisible)
        raise();
}

void MessagesWindow::Refresh() {
    repaint();
}

int MessagesWindow::LineCount() const {
    return lstMessage->topLevelItemCount();
}

// An index out of range gives an empty string, just as an empty line does.
QString MessagesWindow::LineText(int line) const {
    const QTreeWidgetItem* item = lstMessage->topLevelItem(line);
    return item ? item->text(0) : QString();
}

bool MessagesWindow::IsBold(int line) const {
    const QTreeWidgetItem* item = lstMessage->topLevelItem(line);
    return item && item->font(0).bold();
}

void MessagesWindow::setXmlCodeAction(std::function<void()> action) {
    xmlCodeAction() = std::move(action);
}

// The base version is not called, since it would hide the dialog on Esc.
void MessagesWindow::reject() {
    cmdXML->click();
}

// Calling an empty std::function throws, hence the test.
void MessagesWindow::cmdXML_Click() {
    if (xmlCodeAction())
        xmlCodeAction()();
}

void MessagesWindow::showEvent(QShowEvent* event) {
    // Restored each time the window comes up, not on every activation, so a
    // window the user moved does not jump back when clicked again.
    if (!event->spontaneous())
        RestoreFormPlacement(kFormKey, this);
    QDialog::showEvent(event);
}

// The base handler is left out on purpose: it calls reject(), which here presses "XML Code", and
// it refuses the close if the window is still visible afterwards.
void MessagesWindow::closeEvent(QCloseEvent* event) {
    // The close box hides the window like Close does; the lines stay.
    SaveFormPlacement(kFormKey, this);
    event->accept();
}

void MessagesWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    layOut();
}

// In twips, a 7200 by 5400 window gets a 6800 by 4600 list at 200, 200, buttons at height 5000 and
// Close at 7200 - 200 - 1300 = 5700 from the left. The limits at 0 keep a tiny window from
// producing negative sizes.
void MessagesWindow::layOut() {
    const int w = width();
    const int h = height();
    const int margin = twipsToPixels(200, this);
    const int listWidth = std::max(0, w - twipsToPixels(400, this));
    const int listHeight = std::max(0, h - twipsToPixels(800, this));
    lstMessage->setGeometry(margin, margin, listWidth, listHeight);
    lstMessage->setColumnWidth(0, std::max(0, listWidth - twipsToPixels(200, this)));
    const int buttonTop = std::max(0, h - twipsToPixels(400, this));
    const int buttonHeight = twipsToPixels(330, this);
    const int buttonWidth = twipsToPixels(1300, this);
    cmdXML->setGeometry(margin, buttonTop, buttonWidth, buttonHeight);
    cmdClose->setGeometry(std::max(0, w - margin - buttonWidth), buttonTop, buttonWidth,
                          buttonHeight);
}

MessagesWindow& frmMessages() {
    static QPointer<MessagesWindow> window;
    if (!window) {
        window = new MessagesWindow;
        // The window lives until the program ends; its placement is kept then too.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] {
            // A window closed earlier has already saved its placement in closeEvent.
            if (window && window->isVisible())
                SaveFormPlacement(kFormKey, window);
            // The window has no parent to delete it, and widgets must be gone before the
            // application object is.
            delete window;
        });
    }
    return *window;
}

namespace {

// The message log's lines go to frmMessages, made when the first one comes.
class MessagesWindowLog : public MessageLog {
public:
    // Only bold lines scroll the list; plain ones are appended without moving it.
    void addLine(const QString& text, bool bold) override {
        if (bold)
            frmMessages().AddBoldLine(text);
        else
            frmMessages().AddLine(text);
    }
    void clearLines() override { frmMessages().ClearLines(); }
    void showMessages() override { frmMessages().ShowMessages(); }
    void setCloseEnabled(bool enabled) override { frmMessages().SetCloseEnabled(enabled); }
    void refresh() override { frmMessages().Refresh(); }
};

} // namespace

void installMessagesWindowLog() {
    // Static, because the log is handed over as a pointer and must outlive this call.
    static MessagesWindowLog log;
    setMessageLog(&log);
}

} // namespace vmk
