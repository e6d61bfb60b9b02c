/*
 * Shows what one model file holds in a window of read-only boxes. The constructor builds the
 * controls, then calls ReadMDLHeader to fill mHeader from disk and showHeader to copy it into the
 * boxes, the texture list and the problem label. That order matters, since showHeader writes to
 * controls that must already exist. The file is read once per dialog, and showMdlHeaderDialog
 * makes a new dialog for each call.
 */
#include "objects/mdl_header_dialog.h"

#include "airport/dialog_controls.h"
#include "core/numbers.h"
#include "objects/mdl_object_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vmk {

namespace {

const QString kCaption = QStringLiteral("MDL File Header Information");

// Read only rather than disabled, so the text can still be selected and copied.
QLineEdit* infoBox(QWidget* parent, const QString& name, bool centred = false) {
    QLineEdit* box = newMdlTextBox(parent, name);
    box->setReadOnly(true);
    if (centred)
        box->setAlignment(Qt::AlignCenter);
    return box;
}

// "-5.00 to 5.00"
QString rangeText(float low, float high) {
    return formatSingle(low, QStringLiteral("#0.00")) + QStringLiteral(" to ") +
           formatSingle(high, QStringLiteral("#0.00"));
}

} // namespace

dlgMDLHeader::dlgMDLHeader(const QString& mdlFileName, QWidget* parent)
    : EditorDialog({QString(), Placement::None, 0, {}, {}}, parent), mMDLFileName(mdlFileName) {
    setObjectName(QStringLiteral("dlgMDLHeader"));
    setWindowTitle(kCaption);
    // A tool window: no task bar entry of its own, no minimise or maximise button.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    txtCompiler = infoBox(this, QStringLiteral("txtCompiler"));
    txtX = infoBox(this, QStringLiteral("txtX"), true);
    txtY = infoBox(this, QStringLiteral("txtY"), true);
    txtZ = infoBox(this, QStringLiteral("txtZ"), true);
    txtSizeRadius = infoBox(this, QStringLiteral("txtSizeRadius"));
    lvwTextures = newReportList(this, QStringLiteral("lvwTextures"),
                                {QStringLiteral("Texture Files")}, {2500});
    lblProblem = newLabel(this, QStringLiteral("lblProblem"));
    lblProblem->setWordWrap(true);
    // A label leaves its background unpainted by default; without this the red set below would not
    // show.
    lblProblem->setAutoFillBackground(true);
    QPalette colours = lblProblem->palette();
    colours.setColor(QPalette::Window, Qt::red);
    colours.setColor(QPalette::WindowText, Qt::white);
    lblProblem->setPalette(colours);
    OKButton = newButton(this, QStringLiteral("OKButton"), QStringLiteral("OK"));
    CancelButton = newButton(this, QStringLiteral("CancelButton"), QStringLiteral("Cancel"));
    OKButton->setDefault(true);
    useButtons(OKButton, CancelButton);

    auto* top = new QFormLayout;
    top->addRow(QStringLiteral("Compiler:"), txtCompiler);
    auto* bounds = new QGroupBox(QStringLiteral("Bounding Box:"), this);
    auto* boundsForm = new QFormLayout(bounds);
    boundsForm->addRow(QStringLiteral("X Min-Max"), txtX);
    boundsForm->addRow(QStringLiteral("Y Min-Max"), txtY);
    boundsForm->addRow(QStringLiteral("Z Min-Max"), txtZ);
    auto* radius = new QFormLayout;
    radius->addRow(QStringLiteral("Size Radius(m)"), txtSizeRadius);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(bounds);
    layout->addLayout(radius);
    layout->addWidget(new QLabel(QStringLiteral("Textures:"), this));
    layout->addWidget(lvwTextures);
    layout->addWidget(lblProblem);
    layout->addLayout(buttons);

    ReadMDLHeader();
    showHeader();
}

void dlgMDLHeader::ReadMDLHeader() {
    // A blank name gives an empty path, where no file is found; the default header that comes back
    // has an empty problem, so the red label stays hidden.
    mHeader = readMDLFile(mdlModelPath(mMDLFileName));
}

void dlgMDLHeader::showHeader() {
    const std::array<float, 6>& b = mHeader.bounds;
    txtCompiler->setText(mHeader.compilerText());
    txtSizeRadius->setText(Str(mHeader.sizeRadius));
    // The model's Y is its height: the map shows it third.
    txtX->setText(rangeText(b[0], b[3]));
    // bounds holds three minimums, then three maximums, so the two ends of a range lie 3 apart:
    // {-5, 0, -8, 5, 3, 8} shows X -5.00 to 5.00, Y -8.00 to 8.00 and Z 0.00 to 3.00.
    txtY->setText(rangeText(b[2], b[5]));
    txtZ->setText(rangeText(b[1], b[4]));
    // clear deletes the old items; the tree takes ownership of those added next.
    lvwTextures->clear();
    for (const QString& texture : mHeader.textures)
        lvwTextures->addTopLevelItem(new QTreeWidgetItem(QStringList{texture}));
    // Goes by problem and not by found, so a file that exists but cannot be opened gets its
    // message too.
    lblProblem->setVisible(!mHeader.problem.isEmpty());
    if (!mHeader.problem.isEmpty())
        lblProblem->setText(QStringLiteral("The model file ") + mMDLFileName +
                            QStringLiteral(" could not be read whole. ") + mHeader.problem);
}

void showMdlHeaderDialog(const QString& mdlFileName) {
    // The dialog lives on the stack and owns its controls; exec returns once it is closed, and
    // everything is then released together.
    dlgMDLHeader dialog(mdlFileName);
    dialog.exec();
}

} // namespace vmk
