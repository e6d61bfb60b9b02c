#pragma once

// Reading written sections back the way the project reader does, and a
// fixture that keeps the shared airport state and the coordinate system of
// each test to itself.
#include "airport/airport.h"
#include "core/desktop.h"
#include "core/lat_lon.h"
#include "core/project_line_reader.h"
#include "core/scenery_model.h"
#include "support/qstring_print.h"

#include <QList>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace vmk::test {

// Every written line as the line reader gives it back.
inline QList<QStringList> TokenLines(const QStringList& lines) {
    TextLineFile file(lines);
    QList<QStringList> out;
    QStringList tokens;
    int32_t lineCount = 0;
    int count = 0;
    while (true) {
        LectureLigneKrv(tokens, lineCount, count, file);
        if (count == 0)
            return out;
        out.append(tokens);
    }
}

// One key line's tokens.
inline QStringList KeyLine(const QString& line) {
    return TokenLines(QStringList{line}).value(0);
}

// Hands every line to the object's reader, the section header included (a
// reader ignores lines it does not know).
inline void ReadLines(SceneryObject& object, SceneryModelClass& model, const QStringList& lines) {
    for (const QStringList& tokens : TokenLines(lines))
        object.ReadKRVFile(model, tokens);
}

inline LatLonClass Degrees(double value, const char* kind) {
    LatLonClass result;
    result.DecimalDegrees = value;
    NormalizeLatLon(result, QLatin1String(kind));
    return result;
}

// A document at 47.5 N 8.5 E in the flat coordinate model, with a clean
// current airport; both are put back after the test.
class AirportRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        mSavedAirport = gAirportStruct;
        mSavedCurrent = gCurrentAirport;
        mSavedSystem = gDesktop.CoordinateSystem;
        gDesktop.CoordinateSystem = 0;
        resetCurrentAirport();
        gAirportStruct.MagVar = 0;
        model = std::make_unique<SceneryModelClass>();
        model->centerLat = Degrees(47.5, "LAT");
        model->centerLon = Degrees(8.5, "LON");
        model->altitude = {400, QStringLiteral("M"), QStringLiteral("MSL")};
        gAirportStruct.latitude = model->centerLat;
        gAirportStruct.longitude = model->centerLon;
    }
    void TearDown() override {
        gAirportStruct = mSavedAirport;
        gCurrentAirport = mSavedCurrent;
        gDesktop.CoordinateSystem = mSavedSystem;
    }

    std::unique_ptr<SceneryModelClass> model;

private:
    AirportStruct mSavedAirport;
    AirportClass* mSavedCurrent = nullptr;
    int16_t mSavedSystem = 0;
};

} // namespace vmk::test
