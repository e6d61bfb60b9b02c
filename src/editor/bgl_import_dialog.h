#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTextEdit;

namespace vmk {

class ProcessRunner;
class SceneryModelClass;
class WindowClass;

// The BGL disassembly dialog (frmDisassemble): the user picks a compiled BGL
// file, runs the disassembler on it, reads its messages and the XML it wrote,
// and hands that XML file on to the XML import ("Import XML" accepts the
// dialog; the import dialog then opens with the file chosen).
//
// The disassembler runs as a program with its arguments, in its own folder,
// while the window keeps painting; Close (or Esc) during the run stops it.
// The dialog never changes the program's current folder.
class frmDisassemble : public QDialog {
    Q_OBJECT
public:
    explicit frmDisassemble(QWidget* parent = nullptr);
    ~frmDisassemble() override;

    SceneryModelClass* mXML = nullptr;
    WindowClass* mWindow = nullptr;

    enum Tab { kXMLTab = 0, kMessagesTab = 1 };

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QTabWidget* TabStrip1 = nullptr;
    QTextEdit* txtXML = nullptr;
    QTextEdit* txtOutput = nullptr;
    QProgressBar* barProgress = nullptr;
    QPushButton* cmdDisassemble = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdClose = nullptr;

    void cmdBrowse_Click();
    void cmdDisassemble_Click();
    void cmdImport_Click();
    void cmdClose_Click();

    const QString& bglPath() const { return mBGLPath; }
    // Where the XML handed to the import is: the file the last clean run wrote.
    const QString& xmlPath() const { return mXMLPath; }
    bool isRunning() const;

public slots:
    // Close during a run stops the run; otherwise the dialog closes.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Form_Load();
    void Form_Activate();
    void takeFile(const QString& path);
    void setRunning(bool running);
    // The XML file the run wrote, beside the BGL file or in the
    // disassembler's folder; empty when there is none.
    QString writtenXML(qint64 runStartMs) const;

    ProcessRunner* mRunner = nullptr;
    QString mBGLPath;
    QString mTitle;
    QString mFolder;
    QString mRootName;
    QString mXMLPath;
};

// The disassembly dialog over the map window's document, modal. True when
// "Import XML" was used: the XML import is to follow.
bool runBglImportDialog(SceneryModelClass& scenery, WindowClass& window, QWidget* parent);

} // namespace vmk
