// Text and numbers: the code page, the project and macro line readers, typed
// latitudes and longitudes, and decimals, each fed the lines of the input.
#include "core/coordinate_types.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/project_line_reader.h"
#include "core/setting_values.h"
#include "fuzz_support.h"
#include "platform/text_codec.h"

namespace {

// One token line is read per pass. A count of 0 is the sole way out of the loop, so the reader has
// to report 0 once the lines are used up.
void readProjectLines(const QStringList& lines) {
    vmk::TextLineFile file(lines);
    QStringList tokens;
    int32_t lineCount = 0;
    int count = 0;
    do {
        vmk::LectureLigneKrv(tokens, lineCount, count, file);
        if (count == 0)
            break;
        // A line written from tokens reads back as the same tokens.
        vmk::TextLineFile written(QStringList{vmk::krvLineOfTokens(tokens)});
        // The second read gets variables of its own, so the first tokens and count stay intact for
        // the comparison.
        QStringList again;
        int32_t againLines = 0;
        int againCount = 0;
        vmk::LectureLigneKrv(again, againLines, againCount, written);
        vmk::fuzz::check(againCount == count, "a token line reads back with another count");
    } while (true);
}

void readMacroLines(const QStringList& lines) {
    vmk::TextLineFile file(lines);
    QStringList tokens;
    int32_t lineCount = 0;
    int count = 0;
    int16_t endOfFile = 0;
    // The loop ends on whichever comes first, the flag handed to the reader or the file's own end;
    // an empty input makes no call.
    while (endOfFile == 0 && !file.AtEnd())
        vmk::ReadMacroLine(tokens, lineCount, count, endOfFile, file);
}

void readValues(const QString& line) {
    vmk::LatLonClass latitude;
    vmk::LatLonClass longitude;
    vmk::ResolveLatLon(line, latitude, QStringLiteral("LAT"));
    vmk::ResolveLatLon(line, longitude, QStringLiteral("LON"));
    for (const vmk::LatLonClass& value : {latitude, longitude}) {
        vmk::latLonEquivalentText(value);
        vmk::latLonDMSText(value);
        vmk::latLonDMText(value);
        vmk::latLonFileFormatText(value);
    }
    // The number is kept because the patterns below format it; the conversions that follow run
    // with their results dropped.
    const double parsed = vmk::ParseDecimal(line);
    vmk::val(line);
    vmk::doubleFromText(line);
    vmk::int16FromText(line);
    vmk::int32FromText(line);
    vmk::flagFromText(line);
    for (const char* pattern : {"###0.0##############", "#0", "0.#####", "#.0#"})
        vmk::formatNumber(parsed, QString::fromLatin1(pattern));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vmk::fuzz::prepare();
    const QByteArray bytes = vmk::fuzz::bytesOf(data, size);
    const QString text = vmk::decodeWindows1252(bytes);
    // The code page holds one character per byte, so 3 bytes must decode to a text of length 3.
    vmk::fuzz::check(text.size() == bytes.size(), "the code page changed the text's length");
    vmk::fuzz::check(vmk::decodeWindows1252(vmk::encodeWindows1252(text)) == text,
                     "text of the code page does not survive encoding");
    const QStringList lines = vmk::splitLines(text);
    // Both readers wrap the same lines in a TextLineFile of their own, so the first does not use
    // up the second's input.
    readProjectLines(lines);
    readMacroLines(lines);
    for (const QString& line : lines)
        readValues(line);
    return 0;
}
