#pragma once

#include <QString>

namespace vmk {

class SceneryModelClass;

// The fixed frame of a generated BGLComp XML document. Lines end in CR LF; the
// writer adds one more CR LF after each text it writes, so a fragment that ends
// in CR LF is followed by an empty line in the file.

// The document's closing text, "</FSData>" and CR LF.
extern const QString kXMLClosingTag;

// The simulator's name in the generated-by comment for a configuration version
// (0 "FS v5.1" .. 7 "FS 2004", anything else "Unknown").
QString simulatorVersionName(int fsVersion);

// The XML declaration, the opening FSData element with its schema attributes,
// the generated-by comment (version text, the active configuration's simulator)
// and the copyright comment with the project's author.
QString CreateXMLHeader(const SceneryModelClass& scenery);

// CR LF, and when the project has include macros the include comment and, with
// an include XML file name, the Include line naming that file in the project's folder.
QString CreateIncludeTrailer(const SceneryModelClass& scenery);

} // namespace vmk
