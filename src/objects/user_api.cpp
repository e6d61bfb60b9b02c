/*
 * Implements the macro object, a record that carries a macro file's header within a scenery but
 * has no place on the map. Most of the overrides therefore do nothing or return an empty or
 * negative result, which satisfies the common object interface without drawing, moving or
 * exporting anything. Real work remains in construction, colours, reading keys, the tree entry and
 * editing, which is handed to an editor installed through setUserAPIEditor.
 */
#include "objects/user_api.h"

#include "core/numbers.h"
#include "core/path_parts.h"
#include "core/scenery_model.h"
#include "core/setting_values.h"
#include "map/window_class.h"
#include "platform/object_tree_node.h"

namespace vmk {

UserAPIStruct gUserAPIStruct;

namespace {

UserAPIEditor& userAPIEditor() {
    // A local static is created at its first use, so the editor may be installed while other
    // globals are still being initialised.
    static UserAPIEditor editor;
    return editor;
}

// Used both for counting new objects and as the reported type, so the two always agree.
const QString kOtype = QStringLiteral("UserAPI");

} // namespace

void InitAPIHeader(APIHeaderStruct& header) {
    header = APIHeaderStruct{};
}

void setUserAPIEditor(UserAPIEditor editor) {
    userAPIEditor() = std::move(editor);
}

UserAPIClass::UserAPIClass() = default;

void UserAPIClass::ConstructWithoutWindow(SceneryModelClass& nScenery) {
    mIndex = countNewObject(nScenery, kOtype);
    mStruct.active = kTrue;
}

// Gives a default-made object: the index, file reference and header of this one are not carried
// over here.
std::unique_ptr<SceneryObject> UserAPIClass::Duplicate() const {
    return std::make_unique<UserAPIClass>();
}

// The macro call itself is written by the scenery object that places the macro.
QString UserAPIClass::CreateSCASM(SceneryModelClass&, int16_t) {
    return {};
}

QString UserAPIClass::CreateXML(SceneryModelClass&, int16_t) {
    return {};
}

void UserAPIClass::ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                                   const QString&) {
    ConstructWithoutWindow(nScenery);
    mStruct.DisplayColor = nWindow.Colors.clr3DObject;
    // The fill starts as the window's background colour; ResetColors takes both colours from the
    // same two window settings.
    mStruct.FillColor = nWindow.Colors.clrBackground;
}

bool UserAPIClass::DeleteObject(SceneryModelClass& nScenery) {
    return confirmDeleteObject(*this, nScenery);
}

// Never the nearest object: a macro object has no place on the map.
double UserAPIClass::DistanceFromPoint(double, double, double, double, double) {
    return 100000;
}

void UserAPIClass::DrawObject(QPainter&, QPainter*, int32_t, WindowClass&, int16_t,
                              SceneryModelClass&, int16_t) {}

void UserAPIClass::EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) {
    const UserAPIEditor& editor = userAPIEditor();
    // An empty function object would throw when called, so this return has to come before
    // runEditor.
    if (!editor)
        return;
    runEditor(*this, [&] { editor(nScenery, nWindow, *this); });
}

void UserAPIClass::MoveObject(double, double, SceneryModelClass&, double, double) {}

// No project section makes a macro object; the keys are read all the same.
void UserAPIClass::ReadKRVFile(SceneryModelClass&, const QStringList& params) {
    // The key stands at index 1 and its values start at index 3. QStringList::value returns an
    // empty string past the end, so a short line is harmless to index.
    const QString key = params.value(1);
    if (key == QLatin1String("-ACTIVE")) {
        if (const auto flag = flagFromText(params.value(3)))
            mStruct.active = *flag;
    } else if (key == QLatin1String("-DISPLAY")) {
        mStruct.displaylayer = cInt(ParseDecimal(params.value(3)));
        // Each colour is replaced only when its text yields a number; otherwise the present colour
        // stays. The layer above has no such test and is assigned every time.
        if (const auto color = leadingInt32FromText(params.value(4)))
            mStruct.DisplayColor = *color;
        if (const auto color = leadingInt32FromText(params.value(5)))
            mStruct.FillColor = *color;
    }
}

void UserAPIClass::SetSelectMenuOptions(WindowClass&) {}

QString UserAPIClass::Ident() const {
    return QStringLiteral(" User API Macro: ") + mStruct.APIFile;
}

bool UserAPIClass::InsertPoint(SceneryModelClass&, WindowClass&) {
    return false;
}

void UserAPIClass::InitializeObject(SceneryModelClass&) {}

// Macro objects are made again from the scenery objects that name them.
void UserAPIClass::WriteKRVFile(QStringList&, SceneryModelClass&, int16_t) {}

void UserAPIClass::RotateObject(double, SceneryModelClass&) {}

void UserAPIClass::CheckParameters(WindowClass&) {}

void UserAPIClass::MoveNext() {}

void UserAPIClass::MovePrevious() {}

bool UserAPIClass::GetSelectedPoint(double&, double&, int32_t&, int32_t&) {
    return false;
}

// Mode 0 resets the line colour and mode 1 the fill; other modes change nothing.
void UserAPIClass::ResetColors(int16_t mode, WindowClass& nWindow) {
    if (mode == 0)
        mStruct.DisplayColor = nWindow.Colors.clr3DObject;
    else if (mode == 1)
        mStruct.FillColor = nWindow.Colors.clrBackground;
}

void UserAPIClass::ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) {
    // For index 3, a file named TOWER.API and the description "Tower", the entry reads "3: - API
    // TOWER.API Tower". The folder is dropped to keep it short, while Ident shows the full
    // reference.
    const QString text = QString::number(mIndex) + QStringLiteral(": - API ") +
                         GetFileName(mStruct.APIFile) + QLatin1Char(' ') +
                         mStruct.Header.Description;
    addObjectTreeNode(objTree, tnode, keystring(), text, active());
}

void UserAPIClass::UpdateCoordsFromLatLon(SceneryModelClass&) {}

QString UserAPIClass::otype() const {
    return kOtype;
}

} // namespace vmk
