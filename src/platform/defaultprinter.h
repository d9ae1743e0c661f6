#pragma once
// Where a print without the print dialog goes: the system's default printer. The look-up
// itself needs the printing library, which the core does not link: the GUI's print code
// asks the system when no other look-up is installed. A test installs one that points the
// prints at a PDF file, or at no printer at all.

#include <QString>
#include <functional>

namespace havrion {

struct PrintDestination {
    enum class Kind { None, Printer, PdfFile };
    Kind kind = Kind::None;
    // The printer's name (Printer) or the PDF file's path (PdfFile).
    QString name;

    static PrintDestination none() { return {}; }
    static PrintDestination printer(const QString &name) { return {Kind::Printer, name}; }
    static PrintDestination pdfFile(const QString &path) { return {Kind::PdfFile, path}; }
    // A destination a print can reach: a printer with a name, a PDF file with a path.
    bool usable() const { return kind != Kind::None && !name.trimmed().isEmpty(); }
};

using PrintDestinationLookup = std::function<PrintDestination()>;

// The installed look-up (empty: the system's, asked by the GUI's print code).
const PrintDestinationLookup &InstalledPrintDestinationLookup();
// Installs a look-up; an empty one gives the system's back. Returns the one it replaced.
PrintDestinationLookup InstallPrintDestinationLookup(PrintDestinationLookup lookup);

}  // namespace havrion
