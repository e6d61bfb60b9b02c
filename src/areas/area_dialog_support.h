#pragma once

#include <QString>
#include <cstdint>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace vmk {

class SceneryModelClass;
class SceneryObject;
struct TaxiDisplayOptions;

// What the exclusion and flatten editors share.

// Both open the help at the same topic.
constexpr int32_t kAreaHelpContext = 710;

// The buttons of an area editor in one row: the code preview ("XML" or
// "SCASM"), Help, Cancel and OK ("&Ok" in both languages; Cancel and Help in
// the dialog language).
struct AreaButtons {
    QPushButton* ok = nullptr;     // Command3
    QPushButton* cancel = nullptr; // Command1
    QPushButton* help = nullptr;   // Command2
    QPushButton* code = nullptr;
    QHBoxLayout* row = nullptr;
};
AreaButtons newAreaButtons(QWidget* parent, const QString& codeName, const QString& codeCaption);

// The caption: kind + " " + Index + " in " + the project file ("Exclude Area 3
// in C:\x.VMK"); in French kind + " Definition Dialog".
QString areaCaption(const QString& kind, const SceneryObject* object,
                    const SceneryModelClass& scenery);

// The display options of an area editor: Active/Hidden, layer, outline
// colour and comment; the area is never filled, so no fill colour is offered.
void buildAreaDisplay(TaxiDisplayOptions& display, QWidget* parent, int32_t background);

// "Double-click on a point to edit the coordinates", in blue bold type.
QLabel* newPointListNote(QWidget* parent);

} // namespace vmk
