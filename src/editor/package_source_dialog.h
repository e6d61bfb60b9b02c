#pragma once

#include "editor/package_dialog.h"

namespace vmk {

// frmPackageSource: the project's source files (project file, XML document,
// compiled BGL, exclusion BGL files, helipad textures) and their package.
class frmPackageSource final : public PackageDialog {
    Q_OBJECT
public:
    explicit frmPackageSource(QWidget* parent = nullptr);

    QPushButton* Command4 = nullptr; // "Distribution List"

protected:
    QList<PackageRow> rows(SceneryModelClass& scenery) const override;
    // A missing source file is left out without a word.
    void reportMissingFile(const QString&) const override {}
    QString packagedText() const override;
    QString caption() const override;
};

} // namespace vmk
