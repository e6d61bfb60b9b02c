/*
 * Gives each test a private temporary folder, an emptied store and its own copies of the global
 * settings, and puts the globals back afterwards. SetUp saves the globals, fills the store and
 * loads gDesktop from it, so both sides agree when a test starts. A test then calls open(), acts
 * through click() and type(), and reads back through text(), checked(), describe() and
 * storedSettings(). Colour picks are answered from mPickerAnswers instead of a real picker, and
 * mApplied counts the dialog's calls to ApplyToOpenWindows.
 */
#pragma once

// Opens the preferences over a document and view of our own, with the settings
// store, the three configurations and the desktop settings in a known state,
// and drives the dialog through the object names of its controls.
#include "core/desktop.h"
#include "core/desktop_settings.h"
#include "core/globals.h"
#include "core/scenery_model.h"
#include "editor/editor_globals.h"
#include "editor/preferences_dialog.h"
#include "map/color_schemes.h"
#include "map/window_class.h"
#include "map/window_settings.h"
#include "platform/color_picker.h"
#include "platform/settings_store.h"
#include "support/fake_tool_copy.h"
#include "support/qstring_print.h"
#include "support/test_prompts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace vmk::test {

// Every field of the settings objects as "name=value", so that a comparison
// names what changed.
inline QStringList describe(const DesktopClass& d) {
    // The list is written by hand, so a field added to the class takes part in the comparisons
    // once it is added here too.
    QStringList out;
    // QVariant lets numbers and strings share one path: a PanStep of 35 becomes "PanStep=35" and a
    // flag that is on becomes "ToolBar=-1".
    auto add = [&](const char* name, const QVariant& value) {
        out << QString::fromLatin1(name) + '=' + value.toString();
    };
    add("AutoSaveFlag", d.AutoSaveFlag);
    add("AutoReloadFlag", d.AutoReloadFlag);
    add("AutoBackupFlag", d.AutoBackupFlag);
    add("AutoEditScenery", d.AutoEditScenery);
    add("XMLWindowFlag", d.XMLWindowFlag);
    add("PgmDirectory", d.PgmDirectory);
    add("CompilerDirectory", d.CompilerDirectory);
    add("DisassemblerDirectory", d.DisassemblerDirectory);
    add("BMP2KDirectory", d.BMP2KDirectory);
    add("ZIPFileDirectory", d.ZIPFileDirectory);
    add("MDLDirectory", d.MDLDirectory);
    add("MDLTextureDirectory", d.MDLTextureDirectory);
    add("TextEditor", d.TextEditor);
    add("LastKRVDirectory", d.LastKRVDirectory);
    add("LastImportDirectory", d.LastImportDirectory);
    add("LastBGLImportDirectory", d.LastBGLImportDirectory);
    add("DefaultVMKDirectory", d.DefaultVMKDirectory);
    add("ToolBar", d.ToolBar);
    add("ShowFSUIPC", d.ShowFSUIPC);
    add("language", d.language);
    add("shiftincr", d.shiftincr);
    add("ctrlincr", d.ctrlincr);
    add("altincr", d.altincr);
    add("ConfigIndex", d.ConfigIndex);
    add("EnglishUnitsFlag", d.EnglishUnitsFlag);
    add("PanArrowFlag", d.PanArrowFlag);
    add("PanStep", d.PanStep);
    add("SelectPixels", d.SelectPixels);
    add("DragPixels", d.DragPixels);
    add("ZoomGridFlag", d.ZoomGridFlag);
    add("CoordinateSystem", d.CoordinateSystem);
    // Recent files are numbered from 1, not 0.
    for (int i = 1; i <= 9; ++i)
        out << QStringLiteral("RecentFile%1=").arg(i) + d.RecentFile(i);
    return out;
}

// Gives eight entries per configuration, in a fixed order.
inline QStringList describe(const ConfigurationClass& c) {
    return {QStringLiteral("fsVersion=%1").arg(c.fsVersion),
            QStringLiteral("CheckFSRunning=%1").arg(c.CheckFSRunning),
            "FSDirectory=" + c.FSDirectory,
            "BGLDirectory=" + c.BGLDirectory,
            "AFDBGLDirectory=" + c.AFDBGLDirectory,
            "ExcludeBGLDirectory=" + c.ExcludeBGLDirectory,
            "UserMacroDirectory=" + c.UserMacroDirectory,
            "TEXTUREDirectory=" + c.TEXTUREDirectory};
}

inline QStringList describe(const std::array<ConfigurationClass, 3>& configurations) {
    // The entries do not name their configuration, but their position does: 0 to 7 belong to the
    // first, 8 to 15 to the second and 16 to 23 to the third.
    QStringList out;
    for (const ConfigurationClass& c : configurations)
        out << describe(c);
    return out;
}

inline QStringList describe(const WindowClass& w) {
    QStringList out;
    auto add = [&](const char* name, const QVariant& value) {
        out << QString::fromLatin1(name) + '=' + value.toString();
    };
    add("StatusBar", w.StatusBar);
    add("ColorScheme", w.ColorScheme);
    add("showGrid", w.showGrid);
    add("GridSpaceM", w.GridSpaceM);
    add("Scrollbars", w.Scrollbars);
    add("ShowLatLong", w.ShowLatLong);
    add("ShowNav", w.ShowNav);
    add("ShowRoads", w.ShowRoads);
    add("showTexture", w.showTexture);
    add("ShowPoints", w.ShowPoints);
    add("ShowPolygons", w.ShowPolygons);
    add("showExclude", w.showExclude);
    add("showFlatten", w.showFlatten);
    add("showCornerIndex", w.showCornerIndex);
    add("showColoration", w.showColoration);
    add("ShowNorthArrow", w.ShowNorthArrow);
    add("ShowCellArea", w.ShowCellArea);
    add("xloc", w.xloc);
    add("yloc", w.yloc);
    add("ZoomMPerPixel", w.ZoomMPerPixel);
    add("FileBGLDirectory", w.FileBGLDirectory);
    add("UseFileBGLDirectory", w.UseFileBGLDirectory);
    add("OriginX", w.OriginX);
    add("OriginY", w.OriginY);
    // Of the window's colours, these three are compared.
    add("clrBackground", w.Colors.clrBackground);
    add("clrVOR", w.Colors.clrVOR);
    add("clrGridX", w.Colors.clrGridX);
    // Layers count from 1 to 10.
    for (int i = 1; i <= 10; ++i)
        out << QStringLiteral("Layer%1=%2").arg(i).arg(w.Layer(i));
    return out;
}

inline bool sameColors(const ColorSchemeStruct& a, const ColorSchemeStruct& b) {
    // Compares raw bytes. That holds as long as the struct consists of plain values without
    // padding: a string or pointer member would be compared by address, and padding bytes could
    // differ between equal schemes.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

inline ColorSchemeStruct builtInScheme(int n) {
    // Builds the scheme in a local, so the expected colours do not depend on what a test did to
    // gColorSchemes.
    ColorSchemeStruct scheme;
    InitColorScheme(scheme, n);
    return scheme;
}

// Every value of the store but the dialogs' placements.
inline QMap<QString, QString> storedSettings() {
    // Opens the store directly with QSettings, so the keys can be listed without knowing their
    // names.
    QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vellumark"),
                    QStringLiteral("Vellumark"));
    // A map keeps its keys sorted, so two snapshots compare equal whatever order the keys were
    // written in.
    QMap<QString, QString> values;
    // QSettings lists its keys with forward slashes between groups. That is why the prefix is
    // Forms/ here, while the tests write Forms\\OptionsForm.
    for (const QString& key : store.allKeys())
        if (!key.startsWith(QLatin1String("Forms/")))
            values.insert(key, store.value(key).toString());
    return values;
}

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mTemp.isValid());
        // Read before the next statement overwrites it, for TearDown to put back.
        mOldWinePrefix = qgetenv("WINEPREFIX");
        // No Wine here unless a test makes one: Windows paths map nowhere.
        qputenv("WINEPREFIX", path("nowine").toLocal8Bit());
        // The desktop's editor is one the test made.
        mVisual.emplace("VISUAL", makeFile("bin/desktop-editor"));
        mEditor.emplace("EDITOR", QString());
        // Comes before anything is saved below, since it would wipe that too.
        clearAllSettings();
        // The three copies are taken before the globals are touched, as TearDown assigns them
        // back.
        mSavedDesktop = gDesktop;
        mSavedConfigurations = gConfigurations;
        mSavedSchemes = gColorSchemes;

        // The folders are told apart by number: configuration 1 gets FS1, FS1/Addon
        // Scenery/scenery, FS1/afd and so on. None of them is created on disk.
        for (int n = 0; n <= 2; ++n) {
            ConfigurationClass c;
            c.fsVersion = 7;
            c.CheckFSRunning = -1;
            c.FSDirectory = path(QStringLiteral("FS%1").arg(n));
            c.BGLDirectory = c.FSDirectory + "/Addon Scenery/scenery";
            c.AFDBGLDirectory = c.FSDirectory + "/afd";
            c.ExcludeBGLDirectory = c.FSDirectory + "/exclude";
            c.TEXTUREDirectory = c.FSDirectory + "/Addon Scenery/Texture";
            c.UserMacroDirectory = c.FSDirectory + "/macros";
            SaveConfiguration(c, QStringLiteral("Configuration%1").arg(n));
        }
        // Starts from the constructor's values, so nothing of an earlier test stays in a field
        // that loading does not set.
        gDesktop = DesktopClass();
        for (int n = 0; n <= 2; ++n)
            InitColorScheme(gColorSchemes[static_cast<size_t>(n)], n);
        LoadDesktopSettings(gDesktop);
        // A different file from the one VISUAL names, so a test can tell the stored editor from
        // the default one.
        gDesktop.TextEditor = makeFile("bin/editor");
        SaveDesktopSettings(gDesktop);

        mScenery = std::make_unique<SceneryModelClass>();
        mScenery->filename = QStringLiteral("Test.vmk");
        // The same folder as the BGLDirectory of configuration 0.
        mScenery->BGLDirectory = path("FS0/Addon Scenery/scenery");
        // Takes its colours from gColorSchemes, so the schemes have to be initialised by now.
        mWindow.SetWindowColors();
        SaveWindowSettings(mScenery->filename, mWindow);
        syncSettings();

        // Opens the first page unless a test sets another value.
        gDialogParam = 1;
        gRedrawFlag = 7; // neither value the dialog sets
        gBrowsePath.clear();
        gBrowseFilter.clear();
        // Stands in for the real picker. It notes the colour it was started with and hands out the
        // queued answers in order. With an empty queue it returns no colour, as if the user had
        // cancelled.
        setColorPicker([this](int32_t initial, QWidget*) -> std::optional<int32_t> {
            mPickerStarts.push_back(initial);
            if (mPickerAnswers.empty())
                return std::nullopt;
            const auto answer = mPickerAnswers.front();
            mPickerAnswers.pop_front();
            return answer;
        });
    }

    void TearDown() override {
        // The dialog goes first, as it was given pointers to mScenery and mWindow, and whatever it
        // does while closing must happen before the store is cleared and the globals are restored.
        mDialog.reset();
        // The installed function captures this fixture, so it must not stay installed once the
        // fixture is gone.
        setColorPicker({});
        clearAllSettings();
        syncSettings();
        gDesktop = mSavedDesktop;
        gConfigurations = mSavedConfigurations;
        gColorSchemes = mSavedSchemes;
        gDialogParam = 0;
        gRedrawFlag = 0;
        gBrowsePath.clear();
        gBrowseFilter.clear();
        qputenv("WINEPREFIX", mOldWinePrefix);
        // qputenv() with an empty value would leave the variable present but empty, so it is
        // removed instead.
        if (mOldWinePrefix.isEmpty())
            qunsetenv("WINEPREFIX");
        mVisual.reset();
        mEditor.reset();
    }

    // Builds a name inside the temporary folder and creates nothing.
    QString path(const QString& relative) const { return mTemp.filePath(relative); }
    // Creates an empty file that its owner may execute, along with its parent folders, and returns
    // the full path.
    QString makeFile(const QString& relative) const {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.setPermissions(out.permissions() | QFileDevice::ExeOwner);
        return file;
    }

    // Opens the dialog over the document and view (or over no map window).
    PreferencesDialog& open(bool withWindow = true) {
        // Document and view are passed together or not at all. When a test calls open() again, the
        // new dialog is built before the old one is destroyed.
        mDialog = std::make_unique<PreferencesDialog>(withWindow ? mScenery.get() : nullptr,
                                                      withWindow ? &mWindow : nullptr);
        // Set before the dialog is shown, so it is in place for any way of closing it.
        mDialog->ApplyToOpenWindows = [this] { ++mApplied; };
        mDialog->show();
        // Simulated mouse clicks need a window that is really on the screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(mDialog.get()));
        return *mDialog;
    }

    // A missing name or a wrong type is reported as a failure, but the test goes on with a null
    // pointer. text() and checked() use the result at once, so their names must exist.
    template <class T = QWidget> T* control(const QString& name) const {
        T* found = mDialog->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QString text(const QString& box) const { return control<QLineEdit>(box)->text(); }
    bool checked(const QString& button) const {
        return control<QAbstractButton>(button)->isChecked();
    }

    // Brings the page that holds the control to the front, as the user would.
    void showPageOf(QWidget* widget) const {
        // Climbs from the control through its parents. indexOf() gives -1 for a widget that is not
        // a page, so a control outside the tabs, such as the OK button, leaves the current page
        // alone.
        for (QWidget* page = widget; page; page = page->parentWidget())
            if (mDialog->tabOptions->indexOf(page) >= 0)
                mDialog->tabOptions->setCurrentWidget(page);
    }
    void click(const QString& name) const {
        auto* widget = control<QWidget>(name);
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_NE(widget, nullptr);
        showPageOf(widget);
        // A check box or option takes clicks on its indicator and caption only,
        // which a stretched one does not reach to its middle.
        const bool indicator =
            qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget);
        // Six pixels from the left edge falls on the indicator. In a box 20 high the click lands
        // at (6, 10), while other widgets are clicked in their centre.
        const QPoint at = indicator ? QPoint(6, widget->height() / 2) : widget->rect().center();
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    }
    // Replaces the text of a box by typing.
    void type(const QString& box, const QString& typed) const {
        auto* edit = control<QLineEdit>(box);
        ASSERT_NE(edit, nullptr);
        showPageOf(edit);
        // Selecting and deleting first means the typed text replaces the old, and an empty string
        // just clears the box.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, typed);
    }
    void focusIn(const QString& box) const {
        auto* edit = control<QLineEdit>(box);
        showPageOf(edit);
        // Sends the event straight to the box, so its handler runs whether or not the window
        // system has made the dialog active.
        QFocusEvent event(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(edit, &event);
    }
    void pressOK() const { click(QStringLiteral("Command1")); }

    // Declared first and so destroyed last: the folder outlives the members that may refer to
    // files in it.
    QTemporaryDir mTemp;
    QByteArray mOldWinePrefix;
    // Optional because the value can be set no earlier than SetUp, once the temporary folder is
    // known to be valid.
    std::optional<ScopedEnv> mVisual;
    std::optional<ScopedEnv> mEditor;
    std::unique_ptr<SceneryModelClass> mScenery;
    WindowClass mWindow;
    // Declared after mScenery and mWindow, so it is destroyed before the objects it points to.
    std::unique_ptr<PreferencesDialog> mDialog;
    int mApplied = 0;
    // An entry without a value stands for a picker that was cancelled.
    std::deque<std::optional<int32_t>> mPickerAnswers;
    // The colours the picker was opened with, in order, for tests that check its starting colour.
    std::vector<int32_t> mPickerStarts;

    DesktopClass mSavedDesktop;
    std::array<ConfigurationClass, 3> mSavedConfigurations;
    std::array<ColorSchemeStruct, 3> mSavedSchemes;
};

} // namespace vmk::test
