/*
 * Loads and saves a map window's view as text values under one settings section per file name. On
 * loading, each key's stored or default text is converted, and a text that does not convert leaves
 * the window's field as it was. Zoom and positions are checked together once all are read, and the
 * colours are set last because they depend on the scheme number. Saving writes the same keys, with
 * the on/off ones taken from the same table.
 */
#include "map/window_settings.h"

#include "core/numbers.h"
#include "core/setting_values.h"
#include "map/color_schemes.h"
#include "map/window_class.h"
#include "platform/settings_store.h"

#include <cstdlib>
#include <optional>
#include <type_traits>

namespace vmk {

namespace {

// The Show flags and the other on/off keys of a view, with their defaults.
struct ViewFlag {
    const char* key;
    int16_t WindowClass::*member;
    bool defaultValue;
};

// Loading and saving both walk this table, so a flag added here needs no other code. The defaults
// apply to loading only and can differ from the member's initial value: ShowNav starts as 0 but
// loads as true when no key is stored.
constexpr ViewFlag kFlags[] = {
    {"ShowStatusBar", &WindowClass::StatusBar, true},
    {"ShowGrid", &WindowClass::showGrid, true},
    {"ShowScrollBars", &WindowClass::Scrollbars, true},
    {"ShowLatLong", &WindowClass::ShowLatLong, true},
    {"ShowNav", &WindowClass::ShowNav, true},
    {"ShowRoads", &WindowClass::ShowRoads, true},
    {"ShowTexture", &WindowClass::showTexture, true},
    {"ShowPoints", &WindowClass::ShowPoints, true},
    {"ShowPolygons", &WindowClass::ShowPolygons, true},
    {"ShowExclude", &WindowClass::showExclude, false},
    {"ShowFlatten", &WindowClass::showFlatten, false},
    {"ShowColor", &WindowClass::showColoration, true},
    {"ShowNorthArrow", &WindowClass::ShowNorthArrow, true},
    {"ShowCellArea", &WindowClass::ShowCellArea, false},
    {"ShowCornerIndex", &WindowClass::showCornerIndex, false},
    {"SaveBGLDirectory", &WindowClass::UseFileBGLDirectory, false},
};

QString layerKey(int i) {
    return QStringLiteral("Layer") + QString::number(i);
}

// Half the frame's client extent minus 10, as the map window centres its origin.
int32_t homePixel(int extent) {
    // An extent of 1000 gives 500 - 10 = 490.
    return cLng(extent / 2.0 - 10);
}

// A view stored on another screen, or by hand, is brought back into reach.
void checkView(WindowClass& w) {
    // This also catches zero and negative zooms; map distances are divided by this value when
    // drawn.
    if (w.ZoomMPerPixel < 0.01)
        w.ZoomMPerPixel = 1;
    if (w.ZoomMPerPixel > 300)
        w.ZoomMPerPixel = 5;
    // One bad coordinate resets both: an origin of (20000, 300) becomes (500, 500).
    if (std::abs(w.OriginX) > 10000 || std::abs(w.OriginY) > 10000) {
        w.OriginX = 500;
        w.OriginY = 500;
    }
    // Runs after the origin check, so the position falls back to an origin already in range. The
    // zoom of 1 set here replaces whatever the zoom checks left.
    if (std::abs(w.xloc) > 10000 || std::abs(w.yloc) > 10000) {
        w.xloc = w.OriginX;
        w.yloc = w.OriginY;
        w.ZoomMPerPixel = 1;
    }
}

} // namespace

QString windowSettingsSection(const QString& fileName) {
    // With no separator both searches give -1 and the whole name is kept; "maps/a.txt" has its cut
    // at 4 and gives "a.txt". Files of the same name in different folders therefore share one
    // section.
    const qsizetype cut = std::max(fileName.lastIndexOf('/'), fileName.lastIndexOf('\\'));
    return QStringLiteral("Files\\") + fileName.mid(cut + 1);
}

void LoadWindowSettings(const QString& fileName, WindowClass& w, const QSize& frameClientSize) {
    // When the frame cannot be measured both home pixels are 0.
    const QString homeX =
        QString::number(frameClientSize.isValid() ? homePixel(frameClientSize.width()) : 0);
    const QString homeY =
        QString::number(frameClientSize.isValid() ? homePixel(frameClientSize.height()) : 0);
    const QString section = windowSettingsSection(fileName);
    // A file without a name has no section of its own: every key takes its default.
    auto stored = [&](const QString& key, const QString& defaultText) {
        return fileName.isEmpty() ? defaultText : ReadSetting(section, key, defaultText);
    };
    // The type of the field picks the converter, so changing a member's type also changes which
    // texts are accepted.
    auto read = [&](const QString& key, const QString& defaultText, auto& field) {
        using Field = std::remove_reference_t<decltype(field)>;
        const QString text = stored(key, defaultText);
        std::optional<Field> value;
        if constexpr (std::is_same_v<Field, double>)
            value = doubleFromText(text);
        else if constexpr (std::is_same_v<Field, int32_t>)
            value = int32FromText(text);
        else
            value = int16FromText(text);
        if (value)
            field = *value;
    };
    auto readFlag = [&](const QString& key, bool defaultValue, int16_t& field) {
        if (const auto value = flagFromText(stored(key, flagText(Flag(defaultValue)))))
            field = *value;
    };

    read(QStringLiteral("ZoomFactor"), QStringLiteral("5"), w.ZoomMPerPixel);
    read(QStringLiteral("CurrentX"), homeX, w.xloc);
    read(QStringLiteral("OriginX"), homeX, w.OriginX);
    read(QStringLiteral("CurrentY"), homeY, w.yloc);
    read(QStringLiteral("OriginY"), homeY, w.OriginY);
    for (int i = 1; i <= 10; ++i) {
        // Starts from the present state, so an unreadable text puts the same value back.
        int16_t visible = w.Layer(i);
        readFlag(layerKey(i), true, visible);
        w.setLayer(i, visible);
    }
    read(QStringLiteral("ColorScheme"), QStringLiteral("0"), w.ColorScheme);
    // A scheme number we do not have is the first scheme, not a failure later.
    if (w.ColorScheme < 0 || w.ColorScheme > 2)
        w.ColorScheme = 0;
    read(QStringLiteral("GridSpace"), QStringLiteral("1000"), w.GridSpaceM);
    for (const ViewFlag& flag : kFlags)
        readFlag(QLatin1String(flag.key), flag.defaultValue, w.*flag.member);
    // Needs the zoom, origin and position already read, as it compares and copies between them.
    checkView(w);
    SetWindowColors(w);
}

void SaveWindowSettings(const QString& fileName, WindowClass& w) {
    if (!fileName.isEmpty()) {
        const QString section = windowSettingsSection(fileName);
        writeNumberSetting(section, QStringLiteral("ZoomFactor"), w.ZoomMPerPixel);
        writeNumberSetting(section, QStringLiteral("CurrentX"), w.xloc);
        writeNumberSetting(section, QStringLiteral("OriginX"), w.OriginX);
        writeNumberSetting(section, QStringLiteral("CurrentY"), w.yloc);
        writeNumberSetting(section, QStringLiteral("OriginY"), w.OriginY);
        for (int i = 1; i <= 10; ++i)
            writeFlagSetting(section, layerKey(i), w.Layer(i));
        writeNumberSetting(section, QStringLiteral("ColorScheme"), w.ColorScheme);
        writeNumberSetting(section, QStringLiteral("GridSpace"), w.GridSpaceM);
        for (const ViewFlag& flag : kFlags)
            writeFlagSetting(section, QLatin1String(flag.key), w.*flag.member);
    }
    // Done for a nameless file too, although nothing is stored for it.
    SetWindowColors(w);
}

} // namespace vmk
