/*
 * Fills the shared package dialog with the files of the compiled scenery. The base class calls the
 * overrides here: rows and caption when the list is loaded, readyToPackage before the archive is
 * named, and reportMissingFile and packagedText while packing. Two extra buttons copy the listed
 * names and swap to the other dialog.
 */
#include "editor/package_distribution_dialog.h"

#include "core/dialog_language.h"
#include "core/globals.h"
#include "platform/user_prompts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>

namespace vmk {

frmSecDistribution::frmSecDistribution(QWidget* parent)
    : PackageDialog(PackageKind::Distribution, QStringLiteral("SecDistForm"), parent) {
    setObjectName(QStringLiteral("frmSecDistribution"));
    // The base class leaves this button without text; setRunning saves this one during a run and
    // puts it back.
    Command3->setText(QStringLiteral("&Ok"));
    Command4 = new QPushButton(QStringLiteral("Copy to Clipboard"));
    Command4->setObjectName(QStringLiteral("Command4"));
    Command5 = new QPushButton(QStringLiteral("Source Files List"));
    Command5->setObjectName(QStringLiteral("Command5"));
    // The order of these two calls is the order of the buttons from left to right.
    addButton(Command4);
    addButton(Command5);
    connect(Command4, &QPushButton::clicked, this, &frmSecDistribution::CopyToClipboard);
    connect(Command5, &QPushButton::clicked, this, &frmSecDistribution::switchDialogs);
    setWindowTitle(caption());
}

void frmSecDistribution::CopyToClipboard() {
    QString text;
    // The break goes before each name, so A.BGL and B.BGL give "\r\nA.BGL\r\nB.BGL", and an empty
    // list sets an empty text.
    for (const PackageRow& row : listedRows())
        text += QStringLiteral("\r\n") + row.filename;
    QGuiApplication::clipboard()->setText(text);
    msgBox(QStringLiteral("List of Distribution Files copied to System Clipboard"), BoxButtons::OK,
           BoxIcon::None, boxTitle());
}

QList<PackageRow> frmSecDistribution::rows(SceneryModelClass& scenery) const {
    return distributionFileRows(scenery);
}

void frmSecDistribution::reportMissingFile(const QString& path) const {
    msgBox(path + QStringLiteral(" Required but not found..."), BoxButtons::OK, BoxIcon::Critical,
           errorTitle());
}

bool frmSecDistribution::readyToPackage() const {
    // A scenery is handed on compiled: a BGL that is missing or still the
    // empty placeholder of its source would ship a scenery that shows nothing.
    const QStringList missing = mScenery ? uncompiledFiles(*mScenery) : QStringList();
    // Without a scenery the list is empty too, so packing is not held back here.
    if (missing.isEmpty())
        return true;
    msgBox(QStringLiteral("The scenery is not compiled: these files are missing or empty:\r\n") +
               missing.join(QStringLiteral("\r\n")) +
               QStringLiteral("\r\nCompile first, then make the package."),
           BoxButtons::OK, BoxIcon::Exclamation, errorTitle());
    return false;
}

QString frmSecDistribution::packagedText() const {
    return QStringLiteral("Scenery packaged into:  ");
}

QString frmSecDistribution::caption() const {
    return dialogsUseFrench() ? QStringLiteral("Scenery Distribution")
                              : QStringLiteral("Scenery Distribution Files List");
}

} // namespace vmk
