/*
 * Supplies the pieces that area editors share: a button row, a caption, reduced display options
 * and a note about the point list. The caller passes the parent widget and places the returned row
 * and label in its own layout.
 */
#include "areas/area_dialog_support.h"

#include "airport/dialog_controls.h"
#include "core/dialog_language.h"
#include "core/scenery_model.h"
#include "core/scenery_object.h"
#include "taxiways/taxi_dialog_support.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vmk {

AreaButtons newAreaButtons(QWidget* parent, const QString& codeName, const QString& codeCaption) {
    const bool french = dialogsUseFrench();
    AreaButtons buttons;
    buttons.ok = newButton(parent, QStringLiteral("Command3"), QStringLiteral("&Ok"));
    buttons.cancel = newButton(parent, QStringLiteral("Command1"),
                               french ? QStringLiteral("&Annuler") : QStringLiteral("&Cancel"));
    buttons.help = newButton(parent, QStringLiteral("Command2"),
                             french ? QStringLiteral("A&ide") : QStringLiteral("&Help"));
    buttons.code = newButton(parent, codeName, codeCaption);
    // Created without a parent, so it has no owner until the caller adds it to a layout.
    buttons.row = new QHBoxLayout;
    buttons.row->addWidget(buttons.code);
    // The stretch keeps the code button at the left and pushes the other three to the right.
    buttons.row->addStretch();
    buttons.row->addWidget(buttons.help);
    buttons.row->addWidget(buttons.cancel);
    buttons.row->addWidget(buttons.ok);
    return buttons;
}

QString areaCaption(const QString& kind, const SceneryObject* object,
                    const SceneryModelClass& scenery) {
    if (dialogsUseFrench())
        return kind + QStringLiteral(" Definition Dialog");
    // Without an object the number is 0, as in "Exclude Area 0 in ...".
    return kind + QLatin1Char(' ') + QString::number(object ? object->Index() : 0) +
           QStringLiteral(" in ") + scenery.filename;
}

void buildAreaDisplay(TaxiDisplayOptions& display, QWidget* parent, int32_t background) {
    // build runs first; the two fill and default colour controls are then hidden, not deleted, so
    // their pointers stay valid.
    display.build(parent, background);
    display.cmdDefaultColor->hide();
    display.txtFillColor->hide();
}

QLabel* newPointListNote(QWidget* parent) {
    QLabel* note = newLabel(parent, QStringLiteral("lblPointNote"),
                            QStringLiteral("Double-click on a point to edit the coordinates"));
    note->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    return note;
}

} // namespace vmk
