#pragma once
// The rules behind the HTML viewer and the small shared windows: how wide a viewer
// opens, which addresses it refuses, where the HTML of a viewer is kept, how the
// progress log numbers its lines and how wide the horse picture's panel becomes.
// The windows themselves live in the GUI library (windows/common).

#include <QString>

#include "platform/result.h"

namespace havrion {

// Client size the viewer is designed with.
constexpr int kViewerDesignedWidth = 1092;
constexpr int kViewerDesignedHeight = 709;
// Width of a help viewer that shows a page of the national web site.
constexpr int kNationalHelpViewerWidth = 1000;

// Width of a viewer opened for program-made HTML: the main window's width x 0.25,
// x 0.45 or x 0.80 for size 0, 1 or 2, rounded to the nearest pixel (halves to the
// even one); any other size keeps the designed width.
int ViewerWidth(int mainWindowWidth, int size, int designedWidth = kViewerDesignedWidth);

// Help viewers: an address containing "TestPage" opens nothing but this message.
bool IsTestPageAddress(const QString &address);
QString LinkNotDevelopedMessage(const QString &address);
// Width of a help viewer: 1000 when the address contains the national web site's
// address (a non-empty one), else the designed width.
int HelpViewerWidth(const QString &address, const QString &nationalWebPage, int designedWidth = kViewerDesignedWidth);

// The HTML of one viewer, written to a file of its own in the temporary folder in the
// report files' code page, followed by a line break. Each call makes a new file, so a
// second viewer never overwrites the first one's page. The path of the file written, or
// why nothing could be written (for the user).
Result<QString> WriteViewerPage(const QString &temporaryFolder, const QString &html);
// A web page for the program's own viewer (a shop's customer is shown help there, never in
// the desktop's browser): fetched through the program's HTTP client and written, as it
// came, to a file of its own in the temporary folder. The path of the file, or why the page
// could not be had (for the user, with the address).
Result<QString> FetchViewerPage(const QString &temporaryFolder, const QString &address);
// The message shown when a viewer's page cannot be written.
QString ViewerPageNotWrittenMessage(const QString &folder, const QString &reason);

// One line of the progress window's log: the running count, ": " and the line.
QString ProgressLogLine(int count, const QString &line);

// The picture panel's width that keeps a stretched picture in proportion at the panel's
// height: picture width / picture height x panel height, truncated. A picture without
// height leaves the current width.
int PicturePanelWidth(int pictureWidth, int pictureHeight, int panelHeight, int currentWidth);

// The horse-picture dialog's choice of a breed picture: the images folder + the breed's
// picture file when it exists, else the folder's "cavehorse.jpg" when that exists, else
// empty. An index outside the breed table or a file name that would leave the folder
// takes the stand-in picture.
QString BreedPictureFile(const QString &imagesFolder, int breedIndex);

}  // namespace havrion
