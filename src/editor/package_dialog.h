#pragma once

#include "editor/package_files.h"

#include <QDialog>

class QHBoxLayout;
class QPushButton;
class QTreeWidget;

namespace vmk {

class ProcessRunner;
class SceneryModelClass;
class WindowClass;

// What the source and distribution dialogs share: the list of files with its
// three columns ("Source", "Filename", "Location"; a click on a header sorts
// by it), "ZIP Package", Help (the button and F1), the close button, the
// placement kept in the settings, and the button that swaps to the other
// dialog. The zip program runs without freezing the window; Close (or Esc)
// then cancels it, and a cancelled run fails.
class PackageDialog : public QDialog {
    Q_OBJECT
public:
    // The result of a dialog left for the other one.
    static constexpr int kSwitchResult = 2;

    ~PackageDialog() override;

    SceneryModelClass* mScenery = nullptr;
    WindowClass* mWindow = nullptr;

    QTreeWidget* lstView = nullptr;
    QPushButton* Command1 = nullptr; // "ZIP Package"
    QPushButton* Command2 = nullptr; // "&Help"
    QPushButton* Command3 = nullptr; // closes the dialog

    // The caption and the list anew from mScenery.
    void LoadList();
    // Asks for the archive, then packs the listed files into it (an empty
    // file is left out). True when the archive was made.
    bool ZipPackage();
    // The rows as listed, in list order.
    QList<PackageRow> listedRows() const;
    bool isRunning() const;

public slots:
    void reject() override;

protected:
    PackageDialog(PackageKind kind, const QString& formKey, QWidget* parent);
    // The dialog's own rows, and what it says of a listed file that does not
    // exist (the archive is made of the others).
    virtual QList<PackageRow> rows(SceneryModelClass& scenery) const = 0;
    virtual void reportMissingFile(const QString& path) const = 0;
    // False, after saying why, when the package cannot be made yet; asked
    // before the archive's name.
    virtual bool readyToPackage() const { return true; }
    // The success box's text before the archive's path.
    virtual QString packagedText() const = 0;
    virtual QString caption() const = 0;
    // The buttons between ZIP Package and Help.
    void addButton(QPushButton* button);
    // Leaves the dialog for the other one.
    void switchDialogs();

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString chooseArchive() const;
    QStringList packagedFiles() const;
    void setRunning(bool running);

    const PackageKind mKind;
    const QString mFormKey;
    ProcessRunner* mRunner = nullptr;
    QHBoxLayout* mButtons = nullptr;
    int mAddedButtons = 0;
    QString mCloseCaption;
    bool mPlacementRestored = false;
};

// Shows the dialog of the list asked for modally over the project; a swap
// goes on with the other one, until one is closed.
void showPackageLists(PackageKind first, SceneryModelClass& scenery, WindowClass& window);

} // namespace vmk
