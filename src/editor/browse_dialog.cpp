#include "editor/browse_dialog.h"

#include "core/form_placement.h"
#include "core/globals.h"
#include "core/twips.h"
#include "platform/folder_browser.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vmk {

namespace {

const QString kFormKey = QStringLiteral("BrowseForm");
const QString kSeparator = QStringLiteral("/");

// "*.exe;*.com" into the patterns of the file list; "*.*" means every file,
// also those without an extension.
QStringList patternsOf(const QString& filter) {
    QStringList patterns;
    for (const QString& part : filter.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString pattern = part.trimmed();
        if (pattern.isEmpty())
            continue;
        patterns.append(pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
    }
    if (patterns.isEmpty())
        patterns.append(QStringLiteral("*"));
    return patterns;
}

bool isPath(const QString& text) {
    return text.contains(QLatin1Char('/')) || text.contains(QLatin1Char('\\'));
}

bool hasWildcard(const QString& text) {
    return text.contains(QLatin1Char('*')) || text.contains(QLatin1Char('?'));
}

} // namespace

BrowseDialog::BrowseDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgBrowse"));
    setWindowTitle(QStringLiteral("Browse Directory Path Dialog"));
    setModal(true);

    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new QTreeWidget(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setHeaderHidden(true);
    Dir1->setColumnCount(1);
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    QFont bold = File1->font();
    bold.setBold(true);
    File1->setFont(bold);
    lblSearch = new QLabel(this);
    lblSearch->setObjectName(QStringLiteral("lblSearch"));
    Label1 = new QLabel(QStringLiteral("Double-click on directory to change"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setAutoDefault(false);

    connect(OKButton, &QPushButton::clicked, this, &BrowseDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &BrowseDialog::reject);
    // Hidden folders are listed: a compiler or simulator folder may lie in one.
    mBrowser = new FolderBrowser(Drive1, Dir1, File1, true, this);

    // Buttons at the top right, OK above Cancel; below, the folder tree and
    // the file list share the width half and half and reach the bottom.
    auto* fields = new QVBoxLayout;
    fields->addWidget(Drive1);
    fields->addWidget(lblSearch);
    fields->addWidget(Label1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto* top = new QHBoxLayout;
    top->addLayout(fields, 1);
    top->addSpacing(twipsToPixels(200, this));
    top->addLayout(buttons);
    auto* lists = new QHBoxLayout;
    lists->addWidget(Dir1, 1);
    lists->addWidget(File1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(lists, 1);

    resize(twipsToPixels(8400, this), twipsToPixels(5600, this));
    Form_Load();
}

QString BrowseDialog::currentFolder() const {
    return mBrowser->folder();
}

void BrowseDialog::Form_Load() {
    lblSearch->setText(gBrowseFilter);
    // Each step that cannot be taken is skipped; the lists stay where they could go.
    mBrowser->setFolder(QDir::currentPath());
    if (!gBrowsePath.isEmpty())
        mBrowser->setFolder(gBrowsePath);
    if (gBrowseFilter.isEmpty())
        return;
    if (!isPath(gBrowseFilter)) {
        mBrowser->setPatterns(patternsOf(gBrowseFilter));
        return;
    }
    // A full path moves the lists to that file's folder and selects the file.
    const QFileInfo file(QString(gBrowseFilter).replace(QLatin1Char('\\'), QLatin1Char('/')));
    mBrowser->setFolder(file.path());
    if (hasWildcard(file.fileName())) {
        mBrowser->setPatterns(patternsOf(file.fileName()));
        return;
    }
    const auto found = File1->findItems(file.fileName(), Qt::MatchFixedString);
    if (!found.isEmpty())
        File1->setCurrentItem(found.first());
}

void BrowseDialog::accept() {
    // A root folder gives its own separator and one more, as callers expect:
    // they cut one trailing separator.
    const QString folder = mBrowser->folder() + kSeparator;
    const QList<QListWidgetItem*> selected = File1->selectedItems();
    gBrowsePath = folder;
    gBrowseFilter = folder + (selected.isEmpty() ? QString() : selected.first()->text());
    QDialog::accept();
}

void BrowseDialog::reject() {
    gBrowsePath.clear();
    gBrowseFilter.clear();
    QDialog::reject();
}

void BrowseDialog::done(int result) {
    SaveFormPlacement(kFormKey, this);
    QDialog::done(result);
}

void BrowseDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        RestoreFormPlacement(kFormKey, this);
    QDialog::showEvent(event);
}

} // namespace vmk
