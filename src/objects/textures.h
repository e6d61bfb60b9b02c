#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace vmk {

class SceneryModelClass;

// The textures a scenery's macro objects need, looked up in the simulator's
// texture folders and installed there from the user's macro folder or the
// program's own texture folder; and the preview of a texture file.

// The needed texture names from index 1 up (index 0 stays empty), rebuilt by
// CollectTextures.
extern QStringList gNeededTextures;

// Looks the texture up in the active configuration's folders: the simulator's
// Texture folder, the texture folder beside the scenery BGL folder, the
// configured texture folder, the simulator's add-on texture folder. When it is
// in none, copies it from the user's macro folder or the program's Texture
// folder into the simulator's Texture folder (saying so in the message list).
// True when found or installed; folder receives where it lies, or
// " FILE NOT FOUND ". The name is reduced to a plain file name first.
bool FindTextureFile(const QString& name, QString& folder);

// Fills gNeededTextures with the texture names of every macro object whose
// macro header was read, each name once, in the order first met.
void CollectTextures(SceneryModelClass& scenery);

// CollectTextures, then FindTextureFile for each; a missing texture asks
// whether to go on (No stops at once). True when none was missing.
bool CheckTextures(SceneryModelClass& scenery);

// The texture preview: a raw 256 x 256 texture (one byte per pixel) is shown
// in the simulator's texture palette. Reads the texture at path (a bare name is looked up with
// FindTextureFile, then in the program's Texture folder, and path receives
// where it was found) into image, with a description of its kind chosen by the
// file's size. False, with image cleared, when it cannot be shown.
bool R8BMP(QImage& image, QString& path, QString& description);

} // namespace vmk
