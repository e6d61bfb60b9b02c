#pragma once

#include <memory>

namespace vmk {

class SceneryModelClass;
class SceneryObject;
class WindowClass;

// The object clipboard (gClipboardObject), one for the whole program and
// shared by every map window: an object that belongs to no document, or the
// null object (otype "NOTHING") when empty.

// The clipboard's object; the null object when empty. Never null.
SceneryObject& clipboardObject();
// True when the clipboard holds an object.
bool objectOnClipboard();
// The clipboard holds this object from now on (null empties it); what it held
// before is dropped.
void setClipboardObject(std::unique_ptr<SceneryObject> object);
// Hands the clipboard's object over and leaves the clipboard empty; null when
// it was empty.
std::unique_ptr<SceneryObject> takeClipboardObject();
void emptyClipboard();
// Lets the frame ask whether the clipboard holds an object and empty it.
void installClipboardInFrame();

// An independent copy of the object for the document: a new empty object of
// its class, counted in the document (a new Index), given the source's whole
// record, then new identifiers of its own where its kind has them. Null for
// the null object.
std::unique_ptr<SceneryObject> copyObject(SceneryObject& source, SceneryModelClass& nScenery,
                                          WindowClass& nWindow);

} // namespace vmk
