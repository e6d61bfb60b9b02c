/*
 * Edits three colour schemes in memory, one on screen at a time, and leaves it to the caller to
 * read the result through schemes(). A table ties each label to a member of ColorSchemeStruct; the
 * constructor turns its rows into labels, and mLabels then drives both the painting and the click
 * handling. Left presses arrive through an event filter, go to the colour picker and end in the
 * scheme that mShown selects. Until fill() runs, the schemes are value-initialised.
 */
#include "editor/preferences_colors_page.h"

#include "editor/preferences_controls.h"
#include "platform/color_picker.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vmk {

namespace {

// The pointer to member lets one loop build, paint and edit the labels without a switch over the
// colours.
struct ColorLabelRow {
    const char* name;
    const char* caption;
    int32_t ColorSchemeStruct::*member;
};

using S = ColorSchemeStruct;

// Every scheme colour the page edits but the background; TaxiwaySign has no label.
constexpr ColorLabelRow kColorLabels[] = {
    {"lblGridx", "Grid X", &S::GridX},
    {"lblGridY", "Grid Y", &S::GridY},
    {"lblGridXCenter", "Grid X Centerline", &S::GridXmain},
    {"lblGridYCenter", "Grid Y Centerline", &S::GridYmain},
    {"lblPolygonPoint", "Polygon Point", &S::PolygonPoint},
    {"lblSelected", "Selected Object", &S::Selected},
    {"lblObjectLine", "Line of 3D Objects", &S::ObjectsLine},
    {"lblPolygonEdge", "Polygon Edge", &S::PolygonEdge},
    {"lblFuelArea", "Fuel Area", &S::FuelArea},
    {"lblTaxiEdge", "Polygon Taxi Edge", &S::TaxiEdge},
    {"lblStandardRoad", "Standard Road", &S::StandardRoad},
    {"lblTextureRoad", "Textured Road", &S::TextureRoad},
    {"lblRiver", "River", &S::River},
    {"lblLine", "Line", &S::Line},
    {"lblBuilding", "Building Outline", &S::Building},
    {"lblAdvBldgFill", "Adv Building Fill", &S::AdvBldgFill},
    {"lbl3DObject", "3D Object", &S::_3DObject},
    {"lblDynamic", "Dynamic Object", &S::DynamicObject},
    {"lblILS", "ILS Navaid", &S::ILS},
    {"lblNDB", "NDB Navaid", &S::NDB},
    {"lblVOR", "VOR Navaid", &S::VOR},
    {"lblATIS", "ATIS Radio", &S::ATIS},
    {"lblInnerMarker", "Inner Marker", &S::InnerMarker},
    {"lblMiddleMarker", "Middle Marker", &S::MiddleMarker},
    {"lblOuterMarker", "Outer Marker", &S::OuterMarker},
    {"lblPosition", "Position", &S::Position},
    {"lblRamp", "Ramp", &S::Ramp},
    {"lblRunwayOutline", "Runway Outline", &S::RunwayOutline},
    {"lblRunwayFill", "Runway Fill", &S::RunwayFill},
    {"lblFlattenObject", "Flatten Area", &S::FlattenObject},
    {"lblExcludeObject", "Exclude Area", &S::ExcludeObject},
    {"lblLWMArea", "LWM Area", &S::LWMObject},
    {"lblElevPolygon", "Elevated Polygon", &S::ElevPolygon},
    {"lblElevPolyFill", "Elevated Poly Fill", &S::ElevPolyFill},
};

// Labels per column. The 34 entries of the table fill three columns of 12, 12 and 10.
constexpr int kLabelRows = 12;

const QString kClickNote = QStringLiteral("Click on a color name to change.");
const QString kSchemeNote =
    QStringLiteral("Note:  This screen only defines the three color schemes.  The selection of "
                   "the color scheme to use with this file is made on the Desktop Options tab.");

// Changes one role in a copy of the widget's palette, so its other colours stay as they were.
void setColorRole(QWidget* widget, QPalette::ColorRole role, int32_t color) {
    QPalette palette = widget->palette();
    palette.setColor(role, qColorOf(color));
    widget->setPalette(palette);
}

} // namespace

PreferencesColorsPage::PreferencesColorsPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pageColors"));

    optColor = namedOptions(this, QStringLiteral("optColor"),
                            {QStringLiteral("Scheme 1 (Default)"), QStringLiteral("Scheme 2"),
                             QStringLiteral("Scheme 3")});
    cmdResetColorScheme = new QPushButton(QStringLiteral("Reset to Default"), this);
    cmdResetColorScheme->setObjectName(QStringLiteral("cmdResetColorScheme"));
    cmdResetColorScheme->setAutoDefault(false);

    fraColorScheme =
        newFrame(this, QStringLiteral("fraColorScheme"), QStringLiteral("Color Scheme Definition"));
    fraColorScheme->setAutoFillBackground(true);
    // Mouse events go to the child widgets, not to the page, so each clickable one needs the
    // filter installed.
    fraColorScheme->installEventFilter(this);
    Label24 = newLabel(fraColorScheme, QStringLiteral("Label24"), QStringLiteral("Background:"));
    lblBackground = newLabel(fraColorScheme, QStringLiteral("lblBackground"), QString());
    lblBackground->setAutoFillBackground(true);
    // This label has no text; the box and the minimum size give the colour sample an area to see
    // and click.
    lblBackground->setFrameShape(QFrame::Box);
    lblBackground->setMinimumSize(60, 18);
    lblBackground->installEventFilter(this);

    auto* grid = new QGridLayout(fraColorScheme);
    grid->addWidget(Label24, 0, 0);
    grid->addWidget(lblBackground, 0, 1);
    int i = 0;
    for (const ColorLabelRow& row : kColorLabels) {
        QLabel* label = newLabel(fraColorScheme, QString::fromLatin1(row.name),
                                 QString::fromLatin1(row.caption));
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
        mLabels.append({label, row.member});
        // Fills downwards, then to the right, below the background in row 0. Entry 11 lands in row
        // 12 of column 0, entry 12 in row 1 of column 1, and the last, 33, in row 10 of column 2.
        grid->addWidget(label, 1 + i % kLabelRows, i / kLabelRows);
        ++i;
    }

    auto* schemes = new QVBoxLayout;
    for (QRadioButton* option : optColor)
        schemes->addWidget(option);
    schemes->addSpacing(12);
    schemes->addWidget(cmdResetColorScheme);
    schemes->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addLayout(schemes);
    top->addWidget(fraColorScheme, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(newLabel(this, QStringLiteral("lblClickNote"), kClickNote));
    auto* note = newLabel(this, QStringLiteral("lblSchemeNote"), kSchemeNote);
    note->setWordWrap(true);
    layout->addWidget(note);

    // toggled also fires for the option that loses its check, so only the newly checked one
    // switches the scheme.
    for (int n = 0; n < 3; ++n)
        connect(optColor[n], &QRadioButton::toggled, this, [this, n](bool checked) {
            if (checked)
                showScheme(n);
        });
    connect(cmdResetColorScheme, &QPushButton::clicked, this,
            [this] { cmdResetColorScheme_Click(); });
}

// An index outside 0 to 2 shows the first scheme. The copies are replaced before the option is
// checked, because checking it can already call showScheme. The direct call afterwards is still
// needed: an option that was checked before emits no toggled, and the old colours would stay on
// screen.
void PreferencesColorsPage::fill(const std::array<ColorSchemeStruct, 3>& schemes, int shown) {
    mSchemes = schemes;
    const int n = shown >= 0 && shown <= 2 ? shown : 0;
    checkOption(optColor, n);
    showScheme(n);
}

// The background label is not in mLabels, so it is compared separately after the loop.
QLabel* PreferencesColorsPage::colorLabel(const QString& name) const {
    for (const ColorLabel& entry : mLabels)
        if (entry.label->objectName() == name)
            return entry.label;
    return name == lblBackground->objectName() ? lblBackground : nullptr;
}

// Returns a reference into mSchemes, so writing through it edits the working copy. mShown stays
// within 0 to 2: fill() limits it and the options pass 0, 1 or 2.
ColorSchemeStruct& PreferencesColorsPage::shownScheme() {
    return mSchemes[static_cast<size_t>(mShown)];
}

// mShown has to change first, since shownScheme() reads it.
void PreferencesColorsPage::showScheme(int n) {
    mShown = n;
    const ColorSchemeStruct& scheme = shownScheme();
    showBackground(scheme.Background);
    for (const ColorLabel& entry : mLabels)
        setColorRole(entry.label, QPalette::WindowText, scheme.*entry.member);
}

void PreferencesColorsPage::showBackground(int32_t color) {
    setColorRole(lblBackground, QPalette::Window, color);
    setColorRole(fraColorScheme, QPalette::Window, color);
    // The labels draw over the frame's colour, not over their own.
    for (const ColorLabel& entry : mLabels)
        entry.label->setAutoFillBackground(false);
}

void PreferencesColorsPage::pickLabelColor(const ColorLabel& entry) {
    // A reference into the shown scheme, so the assignment below is what stores the choice.
    int32_t& color = shownScheme().*entry.member;
    // Cancel keeps the colour it had.
    color = PickColor(color, this).value_or(color);
    setColorRole(entry.label, QPalette::WindowText, color);
}

// A cancelled choice leaves early, with neither the scheme nor the widgets touched.
void PreferencesColorsPage::pickBackground() {
    const auto chosen = PickColor(shownScheme().Background, this);
    if (!chosen)
        return;
    shownScheme().Background = *chosen;
    showBackground(*chosen);
}

// Resets only the shown scheme, to the defaults for its own index; the other two keep their edits.
void PreferencesColorsPage::cmdResetColorScheme_Click() {
    InitColorScheme(shownScheme(), mShown);
    showScheme(mShown);
}

// The cast to QMouseEvent is valid only because the type is tested first. Returning true ends the
// press here, so a click on a colour name does not travel on to the frame and open the background
// choice as well. Other events keep their normal handling.
bool PreferencesColorsPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress ||
        static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return QWidget::eventFilter(watched, event);
    if (watched == lblBackground || watched == fraColorScheme) {
        pickBackground();
        return true;
    }
    for (const ColorLabel& entry : mLabels) {
        if (watched == entry.label) {
            pickLabelColor(entry);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vmk
