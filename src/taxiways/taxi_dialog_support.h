#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace vmk {

// What the taxiway point, segment and parking editors share.

// The label across the top, yellow on black: "Airport: " + ident.
QLabel* newAirportLabel(QWidget* parent, const QString& ident);

// The airport an edited taxiway object belongs to: its own ident, the current
// airport's only when it has none. An object edited after another airport
// became current (a generation makes every airport current in turn) stays
// with its own airport.
QString ownAirportIdent(const QString& recordIdent);

// The frame "Airport Display Options" of the three editors: Active/Hidden,
// layer, the two colour boxes (a double-click picks a colour), the comment
// and the "Defaults" button, which has no action.
struct TaxiDisplayOptions {
    QGroupBox* Frame3 = nullptr;
    std::array<QRadioButton*, 2> optVisible{}; // Active, Hidden
    QComboBox* lstDisplayLayer = nullptr;
    QLineEdit* txtDisplayColor = nullptr;
    QLineEdit* txtFillColor = nullptr;
    QLineEdit* TextComment = nullptr;
    QPushButton* cmdDefaultColor = nullptr;

    // The controls in a frame of parent; background: the window's background
    // colour, the fill colour "NONE" stands for.
    void build(QWidget* parent, int32_t background,
               const QString& caption = QStringLiteral("Airport Display Options"));
    void show(int16_t active, int16_t displaylayer, int32_t displayColor, int32_t fillColor,
              const QString& comment);
    // Each value the user left alone comes back as it was; a colour box that
    // holds no number keeps its colour.
    void store(int16_t& active, int16_t& displaylayer, int32_t& displayColor, int32_t& fillColor,
               QString& comment) const;

private:
    int32_t mBackground = 0;
};

// Lists of fixed words. A stored word that is not among the items is kept:
// it is shown as an extra item after them (an empty word shows no choice),
// so storing gives it back unless the user chose another item.
void showWord(QComboBox* list, const QString& word);
void showWord(QListWidget* list, const QString& word);
// The chosen word; previous when nothing is chosen.
QString wordFrom(const QComboBox* list, const QString& previous);
QString wordFrom(const QListWidget* list, const QString& previous);

// A list box of fixed words, one chosen at a time.
QListWidget* newListBox(QWidget* parent, const QString& name, const QStringList& items);

// The runway numbers "01".."36" and the eight compass words, and the runway
// designators, in their list order.
const QStringList& runwayNumberWords();
const QStringList& runwayDesignatorWords();

// A whole number typed in a box ("12", " -3 "); nothing for any other text,
// "12.5" included.
std::optional<int32_t> typedWholeNumber(const QString& text);

} // namespace vmk
