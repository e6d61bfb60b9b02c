#pragma once

// Golden XML fragments and the check that a fragment is well-formed XML.
#include "airport/ils_struct.h"
#include "airport/record_test_support.h"
#include "support/qstring_print.h"

#include <QFile>
#include <QString>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace vmk::test {

// A golden fragment of tests/fixtures/xml, exactly as it is stored (UTF-8, CR LF).
inline QString GoldenXML(const char* name) {
    QFile file(QStringLiteral(VMK_FIXTURES_DIR "/xml/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

// The error of reading the fragment inside one root element (and whatever
// closing text the fragment leaves to others); empty when it is well-formed.
inline QString XMLReadError(const QString& fragment, const QString& closing = QString()) {
    QXmlStreamReader reader(QStringLiteral("<Fragment>") + fragment + closing +
                            QStringLiteral("</Fragment>"));
    while (!reader.atEnd())
        reader.readNext();
    if (!reader.hasError())
        return {};
    return reader.errorString() + QStringLiteral(" at line ") +
           QString::number(reader.lineNumber());
}

// The attribute of the first element of that name in the fragment.
inline QString XMLAttribute(const QString& fragment, const QString& element,
                            const QString& attribute) {
    QXmlStreamReader reader(QStringLiteral("<Fragment>") + fragment +
                            QStringLiteral("</Fragment>"));
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == element)
            return reader.attributes().value(attribute).toString();
    return QStringLiteral("<none>");
}

// A document at 47.5 N 8.5 E in the flat model whose current airport stands
// 1300 ft high with a magnetic variation of -2 degrees.
class AirportXMLTest : public AirportRecordTest {
protected:
    void SetUp() override {
        AirportRecordTest::SetUp();
        gAirportStruct.altitude = {1300, QStringLiteral("FT"), QStringLiteral("MSL")};
        gAirportStruct.MagVar = -2;
    }
};

inline LatLonClass DecimalDegrees(double value) {
    LatLonClass result;
    result.DecimalDegrees = value;
    return result;
}

// The ILS of runway 18L: what the element does not use (back course, DME at
// the localizer, no localizer, the glide-slope elevation) is set to show it
// changes nothing.
inline ILSStruct RunwayPrimaryILS() {
    ILSStruct s;
    s.active = -1;
    s.LocLatitude = DecimalDegrees(47.49);
    s.LocLongitude = DecimalDegrees(8.5);
    s.LocElevation = {0, QStringLiteral("M"), QStringLiteral("AGL")};
    s.GSLatitude = DecimalDegrees(47.51);
    s.GSLongitude = DecimalDegrees(8.5);
    s.GSElevation = {50, QStringLiteral("M"), QStringLiteral("AGL")};
    s.Heading = 178;
    s.MagVar = -2;
    s.Frequency = 110.5;
    s.Range = {18, QStringLiteral("NM")};
    s.Ident = QStringLiteral("IZHL");
    s.Name = QStringLiteral(" Zurich 18L & 18C ");
    s.Width = 4.5;
    s.GlideAngle = 3;
    s.BackCourse = -1;
    s.DMEAtLoc = -1;
    s.NoLoc = -1;
    return s;
}

// The ILS of runway 36R, without DME.
inline ILSStruct RunwaySecondaryILS() {
    ILSStruct s;
    s.active = -1;
    s.LocLatitude = DecimalDegrees(47.51);
    s.LocLongitude = DecimalDegrees(8.5);
    s.LocElevation = {5, QStringLiteral("M"), QStringLiteral("AGL")};
    s.GSLatitude = DecimalDegrees(47.49);
    s.GSLongitude = DecimalDegrees(8.5);
    s.Heading = 358;
    s.MagVar = -2;
    s.Frequency = 109.9;
    s.Range = {20, QStringLiteral("KM")};
    s.Ident = QStringLiteral("IZHR");
    s.Name = QStringLiteral("Zurich 36R");
    s.Width = 5;
    s.GlideAngle = 2.75;
    s.NoDME = -1;
    return s;
}

} // namespace vmk::test
