/*
 * Turns a line of objects into text by moving one object from place to place and asking it for its
 * text at each. The spacing gives the copy count, which is checked before any copy is made; the
 * walk along the line then converts each map position to latitude and longitude. A preview moves
 * the shared edit record, the other passes move the line's own object.
 */
#include "objects/line_xml.h"

#include "core/coordinates.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "objects/line_copies.h"
#include "objects/line_struct.h"
#include "objects/scenery_object_class.h"
#include "platform/message_log.h"

#include <QStringList>
#include <exception>
#include <optional>

namespace vmk {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

QString lineName(int32_t index) {
    return QStringLiteral("Line of Objects") + Str(index);
}

void report(int32_t index, const QString& what) {
    messageLog().addLine(QStringLiteral("WARNING - ") + lineName(index) + QStringLiteral(": ") +
                         what);
}

// The preview shows the object as it is being edited: its record, not the
// object's, gives each copy; the record gets its own place back afterwards.
class PreviewPlace {
public:
    PreviewPlace()
        : mLatitude(gSceneryObjectStruct.latitude), mLongitude(gSceneryObjectStruct.longitude) {}
    // Runs on every way out of the preview, an exception included.
    ~PreviewPlace() {
        gSceneryObjectStruct.latitude = mLatitude;
        gSceneryObjectStruct.longitude = mLongitude;
    }
    PreviewPlace(const PreviewPlace&) = delete;
    PreviewPlace& operator=(const PreviewPlace&) = delete;

private:
    LatLonClass mLatitude;
    LatLonClass mLongitude;
};

} // namespace

QString lineXML(LineStruct& line, int32_t index, SceneryModelClass& scenery, int16_t mode) {
    SceneryObjectClass& object = *line.lineObject;
    const SceneryObjectStruct& repeated = mode == 1 ? gSceneryObjectStruct : object.record();
    const bool macro = repeated.subelement == kMacroObjectKind;
    const bool generating = mode != 1;
    if (mode == 7 && !macro)
        return {};

    QString text;
    if (mode != 7)
        text = kCRLF + QStringLiteral("<!-- Line of Objects ") + Str(index) +
               QStringLiteral(" -->") + kCRLF;
    // The macro calls go into the side file, in its pass.
    if (mode != 1 && mode != 7 && macro)
        return text;

    const double spacing = lineSpacingMetres(line, scenery);
    const int64_t copies = lineCopyCount(line, spacing);
    // Only pass 7 gets here with both flags set, since the other generating passes have already
    // returned for a macro, so the returned text is empty.
    if (generating && macro && repeated.objectName.trimmed().isEmpty()) {
        report(index, QStringLiteral("its macro object names no macro file, ") +
                          QString::number(copies) + QStringLiteral(" copies are not generated"));
        return text;
    }
    // A preview gives up here without a message and shows the comment line alone.
    if (copies > kMostLineCopies) {
        if (generating)
            report(index, QString::number(copies) +
                              QStringLiteral(" copies are too many, the line is not generated"));
        return text;
    }
    if (generating && copies > kManyLineCopies)
        report(index,
               QStringLiteral("generating ") + QString::number(copies) + QStringLiteral(" copies"));

    // Must outlive the walk below, which overwrites the edit record's place for every copy; other
    // passes leave it empty.
    std::optional<PreviewPlace> preview;
    if (mode == 1)
        preview.emplace();
    int64_t number = 0;
    int64_t failed = 0;
    QStringList calls;
    forEachCopyPlace(line, spacing, [&](double x, double y) {
        // Counted before the attempt, so a failed copy keeps its number in the message.
        ++number;
        try {
            LatLonClass latitude;
            LatLonClass longitude;
            UTMCoordClass utm;
            XYToLatLon(scenery, x, y, latitude, longitude, utm);
            if (mode == 1) {
                gSceneryObjectStruct.latitude = latitude;
                gSceneryObjectStruct.longitude = longitude;
            } else {
                // The line's object is not put back afterwards, which is why the caller passes a
                // working copy.
                object.setLatitude(latitude.DecimalDegrees);
                object.setLongitude(longitude.DecimalDegrees);
            }
            const QString copy = object.CreateXML(scenery, mode);
            if (mode == 7)
                calls.append(copy);
            else
                text += copy;
            // A preview's macro calls, one a line.
            if (mode == 1 && macro)
                text += kCRLF;
        } catch (const std::exception& error) {
            // An exception costs only its own copy. The first failure is reported with its reason,
            // later ones are just counted; a preview counts none.
            if (generating && failed++ == 0)
                report(index, QStringLiteral("copy ") + QString::number(number) +
                                  QStringLiteral(" cannot be generated: ") +
                                  QString::fromLocal8Bit(error.what()));
        }
    });
    // The total includes the copy already reported: three failures give one detailed message and
    // then "3 copies were not generated".
    if (failed > 1)
        report(index, QString::number(failed) + QStringLiteral(" copies were not generated"));
    // Joining puts line breaks between the calls, none after the last.
    return mode == 7 ? calls.join(kCRLF) : text;
}

} // namespace vmk
