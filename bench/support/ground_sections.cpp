/*
 * Builds project-file text for benchmarks by appending one section per call to the caller's line
 * list. Each function writes a heading with the number, then "-KEY = value" lines, and closes with
 * a line holding a single blank. Places and varying values come from `n` by remainder and division
 * alone, so the same calls give the same text in every run.
 */
#include "support/ground_sections.h"

#include <cmath>
#include <numbers>

namespace vmk::bench {

// Objects stand in runs of 5,000 along the latitude, each run 0.00002 degrees further west: n =
// 12345 gives 40.0469000 and -100.0000400. The name and the last GUID group both use n % 40, so a
// name keeps one GUID: n = 83 gives hangar_3 and a group ending in 03.
void appendLibraryObject(QStringList& lines, int n, const QString& icao) {
    lines << QStringLiteral("SCENERYOBJECT %1").arg(n) << QStringLiteral("-ACTIVE = True")
          << QStringLiteral("-DISPLAY = 8 0 0") << QStringLiteral("-ICAO = ") + icao
          << QStringLiteral("-LATITUDE = %1").arg(40 + (n % 5000) * 0.00002, 0, 'f', 7)
          << QStringLiteral("-LONGITUDE = %1").arg(-100 - (n / 5000) * 0.00002, 0, 'f', 7)
          << QStringLiteral("-PITCH = 0") << QStringLiteral("-BANK = 0")
          << QStringLiteral("-SCALE = 1") << QStringLiteral("-ORIENTATION = %1").arg(n % 360)
          << QStringLiteral("-OBJNAME = hangar_%1").arg(n % 40)
          << QStringLiteral("-OBJGUID = {0A1B2C3D-0000-4000-8000-%1}")
                 .arg(n % 40, 12, 10, QLatin1Char('0'))
          << QStringLiteral("-MDLOBJECT = ") << QStringLiteral("-MDLDESCRIPTION = ")
          << QStringLiteral("-MDLSOURCEFILE = ") << QStringLiteral("-MDLINBGLFLAG = 0")
          << QStringLiteral("-SYMBOL = 0") << QStringLiteral("-SYMBOLSIZE = 10 10")
          << QStringLiteral("-ALTITUDE = 0 M AGL") << QStringLiteral("-DETAIL = 2")
          << QStringLiteral("-SUBELEMENT = LIBRARYOBJECT")
          << QStringLiteral("-BEACON = None AIRPORT")
          << QStringLiteral("-COMMENT = \"Object %1; row\" east").arg(n) << QStringLiteral(" ");
}

// Signs fill rows of 300, 3.5 apart, with 4.25 between rows: n = 605 lands at 17.5, 8.5, with size
// 1, orientation 275 and A2 in its label.
void appendTaxiSign(QStringList& lines, int n, const QString& icao) {
    lines << QStringLiteral("TAXISIGN %1").arg(n) << QStringLiteral("-ICAO = ") + icao
          << QStringLiteral("-ACTIVE = True") << QStringLiteral("-DISPLAY = 4 255 0")
          << QStringLiteral("-POSX = %1").arg((n % 300) * 3.5)
          << QStringLiteral("-POSY = %1").arg((n / 300) * 4.25)
          << QStringLiteral("-SIZE = %1").arg(1 + n % 5) << QStringLiteral("-STYLE = 1")
          << QStringLiteral("-ORIENTATION = %1").arg((n * 7) % 360)
          << QStringLiteral("-LABEL = \"l:A%1&gt;m:B\"").arg(n % 9)
          << QStringLiteral("-JUSTIFICATION = RIGHT") << QStringLiteral("-COMMENT = ")
          << QStringLiteral(" ");
}

// Pads run 50 to a row towards negative X from -200, while the signs start at X = 0 and go up. n =
// 123 gives -1120, 80.
void appendHelipad(QStringList& lines, int n, const QString& icao) {
    lines << QStringLiteral("HELIPAD %1").arg(n) << QStringLiteral("-ICAO = ") + icao
          << QStringLiteral("-ACTIVE = True") << QStringLiteral("-DISPLAY = 3 16711680 0")
          << QStringLiteral("-POSX = %1").arg(-200 - (n % 50) * 40)
          << QStringLiteral("-POSY = %1").arg((n / 50) * 40) << QStringLiteral("-LONGUEUR = 25.5 M")
          << QStringLiteral("-LARGEUR = 30 M") << QStringLiteral("-ALTITUDE = 8 M AGL")
          << QStringLiteral("-CAP = 33") << QStringLiteral("-PADCOLOR = 0 B4 0")
          << QStringLiteral("-TYPE = MEDICAL") << QStringLiteral("-SURFACE = ASPHALT")
          << QStringLiteral("-CLOSED = FALSE") << QStringLiteral("-TRANSPARENT = FALSE")
          << QStringLiteral("-STARTPOSITION = 1") << QStringLiteral("-INVISIBLERUNWAY = 0")
          << QStringLiteral("-COMMENT = ") << QStringLiteral(" ");
}

// Even `n` goes to Y = -1400 and odd to 1400. The number has two digits and returns to 01 after
// 36: n = 37 gives X = 300, Y = 1400 and number 02.
void appendStartPosition(QStringList& lines, int n, const QString& icao) {
    lines << QStringLiteral("POSITION %1").arg(n) << QStringLiteral("-ICAO = ") + icao
          << QStringLiteral("-ACTIVE = True") << QStringLiteral("-DISPLAY = 7 255 0")
          << QStringLiteral("-POSX = %1").arg((n % 4) * 300)
          << QStringLiteral("-POSY = %1").arg(-1400 + (n % 2) * 2800)
          << QStringLiteral("-ALTITUDE = 433 FT MSL") << QStringLiteral("-CAP = 90")
          << QStringLiteral("-NUMBER = %1").arg(1 + n % 36, 2, 10, QLatin1Char('0'))
          << QStringLiteral("-DESIGNATOR = LEFT") << QStringLiteral("-TYPE = RUNWAY")
          << QStringLiteral("-ORIENTATION = 90") << QStringLiteral("-COMMENT = ")
          << QStringLiteral(" ");
}

// The -MAX line announces the number of -POINT lines that follow, so it and the loop below must
// use the same `vertices`.
void appendApron(QStringList& lines, int n, const QString& icao, int vertices) {
    lines << QStringLiteral("APRON %1").arg(n) << QStringLiteral("-ICAO = ") + icao
          << QStringLiteral("-ACTIVE = True") << QStringLiteral("-DISPLAY = 1 8421504 12632256")
          << QStringLiteral("-DRAWDETAIL = 1") << QStringLiteral("-DRAWSURFACE = 1")
          << QStringLiteral("-SURFACE = CONCRETE") << QStringLiteral("-COMMENT = Ramp %1").arg(n)
          << QStringLiteral("-SPACING = 12") << QStringLiteral("-MAX = %1").arg(vertices);
    // Centres form a 10 by 10 grid 700 apart, which repeats after 100 aprons. With a radius of at
    // most 307, neighbours do not overlap. n = 23 is centred at 2700, -2200.
    const double cx = 600 + (n % 10) * 700;
    const double cy = -800 - (n / 10 % 10) * 700;
    for (int i = 0; i < vertices; ++i) {
        // The turn stops one step short of the full circle, so the first point is not repeated at
        // the end. For n = 0 with 4 vertices, i = 1 gives a quarter turn and radius 259.5: point 2
        // at 600.00, -540.50, with flag 0.
        const double turn = 2 * std::numbers::pi * i / vertices;
        const double radius = 250 + (i % 7) * 9.5;
        lines << QStringLiteral("-POINT = %1 %2 %3 %4 ")
                     .arg(i + 1)
                     .arg(cx + radius * std::cos(turn), 0, 'f', 2)
                     .arg(cy + radius * std::sin(turn), 0, 'f', 2)
                     .arg(i % 3 == 0 ? 1 : 0);
    }
    lines << QStringLiteral(" ");
}

} // namespace vmk::bench
