/*
 * Supplies parts shared by the taxiway and start position dialogs: the airport label, the display
 * options frame, word lists and a whole-number reader. The frame is used in the order build, show,
 * store, because show fills the controls that build makes and store asks which of them have
 * changed since. The word helpers work as pairs: showWord selects a record's word, adding it when
 * it is missing, and wordFrom reads the selection or falls back on the earlier word.
 */
#include "taxiways/taxi_dialog_support.h"

#include "airport/airport_struct.h"
#include "airport/dialog_controls.h"
#include "airport/navaid_dialog_support.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/setting_values.h"
#include "core/typed_number.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <limits>

namespace vmk {

namespace {

// The index is the layer minus one, which show and store both rely on.
QStringList layerItems() {
    QStringList items;
    for (int i = 1; i <= 10; ++i)
        items.append(QString::number(i));
    return items;
}

} // namespace

QLabel* newAirportLabel(QWidget* parent, const QString& ident) {
    QLabel* label =
        newLabel(parent, QStringLiteral("lblAirport"), QStringLiteral("Airport: ") + ident);
    // Without this, Qt would not paint the palette's black Window colour behind a child label.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::yellow);
    label->setPalette(palette);
    // Stretched over the whole inner width by the layout it is put in.
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return label;
}

// An ident of blanks alone counts as none, but any other is returned untrimmed: " ABC " keeps its
// blanks.
QString ownAirportIdent(const QString& recordIdent) {
    return recordIdent.trimmed().isEmpty() ? gAirportStruct.ICAOIdent : recordIdent;
}

// Call this once before show or store. The background is kept because both need the same colour to
// translate the fill colour. Qt parents own the widgets; the pointers here only refer to them.
void TaxiDisplayOptions::build(QWidget* parent, int32_t background, const QString& caption) {
    mBackground = background;
    Frame3 = newFrame(parent, QStringLiteral("Frame3"), caption);
    optVisible[0] = newOption(Frame3, arrayName("optVisible", 0), QStringLiteral("Active"));
    optVisible[1] = newOption(Frame3, arrayName("optVisible", 1), QStringLiteral("Hidden"));
    lstDisplayLayer = newList(Frame3, QStringLiteral("lstDisplayLayer"), layerItems());
    txtDisplayColor = newBox(Frame3, QStringLiteral("txtDisplayColor"));
    txtFillColor = newBox(Frame3, QStringLiteral("txtFillColor"));
    // A longer comment read from a file is shown whole; only typing is limited.
    TextComment = navaidTextBox(QStringLiteral("TextComment"), Frame3, 80);
    cmdDefaultColor =
        newButton(Frame3, QStringLiteral("cmdDefaultColor"), QStringLiteral("Defaults"));
    // The colour callbacks hold this, so the struct must not be moved or destroyed while its boxes
    // are in use.
    makeColorBox(txtDisplayColor, [this](int32_t color) { showColorBox(txtDisplayColor, color); });
    makeColorBox(txtFillColor,
                 [this](int32_t color) { showFillColorBox(txtFillColor, color, mBackground); });

    auto* grid = new QGridLayout(Frame3);
    grid->addWidget(optVisible[0], 0, 0);
    grid->addWidget(optVisible[1], 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Display Layer:"), Frame3), 1, 0);
    grid->addWidget(lstDisplayLayer, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Display Color"), Frame3), 2, 0);
    grid->addWidget(txtDisplayColor, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Fill Color"), Frame3), 3, 0);
    grid->addWidget(txtFillColor, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Double-Click on color to Edit"), Frame3), 4, 0, 1,
                    2);
    grid->addWidget(cmdDefaultColor, 5, 0);
    grid->addWidget(new QLabel(QStringLiteral("Comment:"), Frame3), 6, 0);
    grid->addWidget(TextComment, 7, 0, 1, 2);
}

void TaxiDisplayOptions::show(int16_t active, int16_t displaylayer, int32_t displayColor,
                              int32_t fillColor, const QString& comment) {
    // Any value other than 0 counts as Active, so both -1 and 1 select the first button; the raw
    // value goes along too.
    showOptions({optVisible[0], optVisible[1]}, active != 0 ? 0 : 1, active);
    // Layer 7 selects index 6. A layer outside 1 to 10, such as 12, selects nothing, and its
    // number is passed along as text.
    showChoice(lstDisplayLayer, displaylayer >= 1 && displaylayer <= 10 ? displaylayer - 1 : -1,
               QString::number(displaylayer));
    showColorBox(txtDisplayColor, displayColor);
    showFillColorBox(txtFillColor, fillColor, mBackground);
    TextComment->setText(comment);
}

// Each reference brings in the old value and takes the result, so callers must pass the values
// last given to show.
void TaxiDisplayOptions::store(int16_t& active, int16_t& displaylayer, int32_t& displayColor,
                               int32_t& fillColor, QString& comment) const {
    comment = TextComment->text();
    // Written only when a button changed, so a record holding 1 for Active keeps that 1 instead of
    // getting the value Flag makes.
    if (!Unchanged(optVisible[0]) || !Unchanged(optVisible[1]))
        active = Flag(optVisible[0]->isChecked());
    // Index 6 gives layer 7 again; with no choice the old layer stays.
    if (!Unchanged(lstDisplayLayer) && lstDisplayLayer->currentIndex() >= 0)
        displaylayer = static_cast<int16_t>(lstDisplayLayer->currentIndex() + 1);
    displayColor = colorFrom(txtDisplayColor, displayColor);
    fillColor = fillColorFrom(txtFillColor, mBackground, fillColor);
}

// Case counts in the match: "runway" is not found beside "RUNWAY" and becomes an item of its own.
// An empty word leaves the index at -1, which clears the choice.
void showWord(QComboBox* list, const QString& word) {
    int index = list->findText(word, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0 && !word.isEmpty()) {
        list->addItem(word);
        index = list->count() - 1;
    }
    list->setCurrentIndex(index);
}

void showWord(QListWidget* list, const QString& word) {
    const auto found = list->findItems(word, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QListWidgetItem* item = found.isEmpty() ? nullptr : found.first();
    if (!item && !word.isEmpty()) {
        list->addItem(word);
        item = list->item(list->count() - 1);
    }
    list->setCurrentItem(item);
    // An added word stands last and could otherwise lie below the visible rows.
    if (item)
        list->scrollToItem(item);
}

QString wordFrom(const QComboBox* list, const QString& previous) {
    return list->currentIndex() >= 0 ? list->currentText() : previous;
}

QString wordFrom(const QListWidget* list, const QString& previous) {
    const QListWidgetItem* item = list->currentItem();
    // In Qt the current item may be unselected, so being current is not enough to count as chosen.
    return item && item->isSelected() ? item->text() : previous;
}

QListWidget* newListBox(QWidget* parent, const QString& name, const QStringList& items) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->addItems(items);
    return list;
}

// Built on the first call and then shared, so the returned reference stays valid for later
// callers.
const QStringList& runwayNumberWords() {
    static const QStringList words = [] {
        QStringList items;
        // Pads to two digits, 9 becoming "09", because showWord matches the whole text and would
        // add a plain "9" as an extra item.
        for (int i = 1; i <= 36; ++i)
            items.append(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
        items.append({QStringLiteral("EAST"), QStringLiteral("NORTH"), QStringLiteral("NORTHEAST"),
                      QStringLiteral("NORTHWEST"), QStringLiteral("SOUTH"),
                      QStringLiteral("SOUTHEAST"), QStringLiteral("SOUTHWEST"),
                      QStringLiteral("WEST")});
        return items;
    }();
    return words;
}

const QStringList& runwayDesignatorWords() {
    static const QStringList words{QStringLiteral("NONE"), QStringLiteral("CENTER"),
                                   QStringLiteral("LEFT"), QStringLiteral("RIGHT"),
                                   QStringLiteral("WATER")};
    return words;
}

// The range is tested before the cast, since converting a double outside int32_t is undefined in
// C++: 2147483647 passes and 2147483648 gives nothing. NaN fails the comparison with its own
// floor, and infinity fails the range test.
std::optional<int32_t> typedWholeNumber(const QString& text) {
    const std::optional<double> value = typedNumber(text);
    if (!value || *value != std::floor(*value) || *value < std::numeric_limits<int32_t>::min() ||
        *value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(*value);
}

} // namespace vmk
