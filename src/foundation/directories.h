#pragma once
// The program's folders: the user's data under the documents folder and the
// shared data tree. Every result ends with "/"; "created" means created with
// any missing parents.

#include <QString>

namespace havrion {

// The one spelling of the data folders.
extern const QString kResourcesFolderName;
extern const QString kImagesFolderName;
extern const QString kFeedsFolderName;
extern const QString kSaveFolderName;

// The program file's name up to its first "."; "Havrion" when that name,
// upper-cased, contains "HAVRION".
QString ProductFolderName(const QString &programFile);
// ProductFolderName of the running program.
QString ProductFolderName();

// The documents folder + the product folder name, created.
QString UserDataFolder();
// The shared data tree (seeded on first use), created.
QString CommonDataFolder();
// The folder of the program file (not created).
QString ProgramFilesFolder();
// UserDataFolder() + "temp/", created.
QString UserTempFolder();
// CommonDataFolder() + "Resources/", created.
QString CommonResourcesFolder();
// CommonDataFolder() + "Images/", created.
QString CommonImagesFolder();

}  // namespace havrion
