#pragma once

#include "editor/package_dialog.h"

namespace vmk {

// frmSecDistribution: the files a user hands on (compiled BGL, exclusion BGL
// files, scenery.cfg entries, helipad textures), their package and their
// names on the clipboard.
class frmSecDistribution final : public PackageDialog {
    Q_OBJECT
public:
    explicit frmSecDistribution(QWidget* parent = nullptr);

    QPushButton* Command4 = nullptr; // "Copy to Clipboard"
    QPushButton* Command5 = nullptr; // "Source Files List"

    // The file names in list order, each after a line break, onto the clipboard.
    void CopyToClipboard();

protected:
    QList<PackageRow> rows(SceneryModelClass& scenery) const override;
    // A missing distribution file gets a box; the package is made of the others.
    void reportMissingFile(const QString& path) const override;
    bool readyToPackage() const override;
    QString packagedText() const override;
    QString caption() const override;
};

} // namespace vmk
