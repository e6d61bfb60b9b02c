#pragma once

#include "airport/editor_dialog.h"

#include <cstdint>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vmk {

class WindowClass;

// -1 while clicks on the map are taken as new edge lights of the current
// airport; set and cleared only by the edge-light dialog.
extern int16_t gEdgeLightMode;

// The edge-light dialog (dlgEdgeLights, "Edge Lights Edit Dialog"): lists the
// current airport's edge lights. A double-click centres the map window on a
// light; "Add Edge Light" starts the map's capture of new lights; Cancel (also
// Esc and the close box) ends it.
class dlgEdgeLights : public EditorDialog {
    Q_OBJECT
public:
    // frmOwner: the map window whose pointer becomes a crosshair while
    // lights are captured (may be null).
    explicit dlgEdgeLights(WindowClass& window, QWidget* frmOwner = nullptr,
                           QWidget* parent = nullptr);

    WindowClass* mWindow = nullptr;
    QWidget* frmOwner = nullptr;

    QLabel* lblAirport = nullptr;
    QTreeWidget* lvwEdgeLights = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdAddEdgeLight = nullptr;

protected:
    void Cancel() override;
    bool checkAndStore() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void lvwEdgeLights_DblClick(QTreeWidgetItem* item);
    void cmdAddEdgeLight_Click();
};

} // namespace vmk
