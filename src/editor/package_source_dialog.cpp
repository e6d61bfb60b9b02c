/*
 * Supplies the source-package side of the shared package dialog: the rows, the message text and
 * the caption, plus a button that leads to the distribution list through the inherited
 * switchDialogs.
 */
#include "editor/package_source_dialog.h"

#include "core/dialog_language.h"
#include "core/scenery_model.h"

#include <QPushButton>

namespace vmk {

frmPackageSource::frmPackageSource(QWidget* parent)
    : PackageDialog(PackageKind::Source, QStringLiteral("PackageForm"), parent) {
    setObjectName(QStringLiteral("frmPackageSource"));
    Command3->setText(dialogsUseFrench() ? QStringLiteral("&Fermer") : QStringLiteral("&Close"));
    Command4 = new QPushButton(QStringLiteral("Distribution List"));
    Command4->setObjectName(QStringLiteral("Command4"));
    addButton(Command4);
    connect(Command4, &QPushButton::clicked, this, &frmPackageSource::switchDialogs);
    // Set here because a virtual call made in the base constructor would not reach this class's
    // caption(). With no document set, the English title ends after "in ".
    setWindowTitle(caption());
}

QList<PackageRow> frmPackageSource::rows(SceneryModelClass& scenery) const {
    return sourceFileRows(scenery);
}

QString frmPackageSource::packagedText() const {
    return QStringLiteral("Scenery Source Files packaged into:  ");
}

QString frmPackageSource::caption() const {
    if (dialogsUseFrench())
        return QStringLiteral("Package Source Files Dialog");
    return QStringLiteral("Scenery Source Files List in ") +
           (mScenery ? mScenery->filename : QString());
}

} // namespace vmk
