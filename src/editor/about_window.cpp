/*
 * Shows the about box: the constructor builds the picture, texts and buttons, and both button
 * handlers then work from that finished window. The version comes from the shared gAppVersion
 * record, which is filled here when it is still empty. Free memory is measured once, during
 * construction, so an open box keeps the figure it started with.
 */
#include "editor/about_window.h"

#include "core/form_placement.h"
#include "core/globals.h"
#include "editor/brand_picture.h"
#include "editor/more_window.h"
#include "platform/memory_status.h"
#include "platform/user_prompts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vmk {

namespace {

const QString kAuthorship = QStringLiteral("Written by the Vellumark developers.");
const QString kSupportNotice =
    QStringLiteral("Vellumark comes without any warranty. The help pages tell where to find "
                   "support.");

// The parent owns the label, so no caller deletes it. Word wrap lets the long support notice break
// into lines instead of widening the box.
QLabel* namedLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

} // namespace

QString freeMemoryText(int memoryLoadPercent) {
    // A negative load means the figure is unknown and gives an empty text, so the label stays
    // blank. Otherwise the load is turned into its complement: 37 gives " Free memory : 63%".
    if (memoryLoadPercent < 0)
        return QString();
    return QStringLiteral(" Free memory : ") + QString::number(100 - memoryLoadPercent) +
           QStringLiteral("%");
}

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Vellumark"));
    // This must come before Label2 is made, which copies VersionText once and does not follow
    // later changes.
    if (gAppVersion.VersionText.isEmpty())
        initAppVersion();

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picIcon"));
    picture->setPixmap(brandPicture(QSize(96, 96)));
    picture->setAlignment(Qt::AlignTop);

    auto* title = namedLabel(this, QStringLiteral("lblTitle"), QStringLiteral("Vellumark"));
    // The title is sized relative to the font the label already has, so it stays 6 points larger
    // than the other texts whatever the default size.
    QFont titleFont = title->font();
    titleFont.setPointSize(titleFont.pointSize() + 6);
    titleFont.setBold(true);
    title->setFont(titleFont);
    Label2 = namedLabel(this, QStringLiteral("Label2"), gAppVersion.VersionText);
    auto* author = namedLabel(this, QStringLiteral("lblAuthor"), kAuthorship);
    auto* support = namedLabel(this, QStringLiteral("lblSupport"), kSupportNotice);
    LabelMemo = namedLabel(this, QStringLiteral("LabelMemo"), freeMemoryText(memoryLoadPercent()));

    cmdAbout = new QPushButton(QStringLiteral("&OK"), this);
    cmdAbout->setObjectName(QStringLiteral("cmdAbout"));
    cmdAbout->setDefault(true);
    cmdMore = new QPushButton(QStringLiteral("&More..."), this);
    cmdMore->setObjectName(QStringLiteral("cmdMore"));
    cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    // Buttons in a dialog are auto-default unless told otherwise, and one with the focus would
    // take Enter. With this off, Enter stays with OK.
    for (QPushButton* button : {cmdMore, cmdSysInfo})
        button->setAutoDefault(false);
    // The design caption is "&More..."; the box shows it shorter.
    cmdMore->setText(QStringLiteral("&More"));

    connect(cmdAbout, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdMore, &QPushButton::clicked, this, [this] { cmdMore_Click(); });
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });

    auto* texts = new QVBoxLayout;
    texts->addWidget(title);
    texts->addWidget(Label2);
    texts->addWidget(author);
    // The stretch takes the spare height, which keeps the support notice and memory line at the
    // bottom.
    texts->addStretch(1);
    texts->addWidget(support);
    texts->addWidget(LabelMemo);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdAbout);
    buttons->addWidget(cmdMore);
    buttons->addStretch(1);
    buttons->addWidget(cmdSysInfo);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(picture);
    layout->addLayout(texts, 1);
    layout->addLayout(buttons);

    resize(520, 240);
    CenterForm(this);
}

void AboutWindow::cmdMore_Click() {
    // The window lives on the stack and exec() blocks until it closes, so it is gone before its
    // parent can try to delete it as a child.
    MoreWindow more(this);
    more.exec();
}

void AboutWindow::cmdSysInfo_Click() {
    // No system-information program exists on this platform.
    msgBox(QStringLiteral("System Information Is Unavailable At This Time"), BoxButtons::OK,
           BoxIcon::None, QStringLiteral("Vellumark"));
}

} // namespace vmk
