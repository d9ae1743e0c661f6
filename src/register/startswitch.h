#pragma once
// "--start": the program starts at once, as the splash's Start does, without waiting for a
// click on the splash (a desktop's autostart, and the check of an installed program). The
// start says on the log category "havrion.start" when the main window is ready.

#include <QLoggingCategory>
#include <QStringList>

namespace havrion {

Q_DECLARE_LOGGING_CATEGORY(lcStart)

inline constexpr const char *StartAtOnceSwitch = "--start";
// The line the start writes (at info level) once the main window is ready for the user.
inline constexpr const char *MainWindowReadyLine = "main window ready";
// The line the program's message boxes write (at info level) before the box's text, as a box
// opens: a run without a screen says what it asks.
inline constexpr const char *MessageBoxLine = "message box:";
// The line the start writes (at info level) before the title of a window it waits on, as the
// window opens (the staff's set-up of a new shop).
inline constexpr const char *StartWindowLine = "start window:";
// The line the start writes (at info level) before each problem it lists for the welcome window.
inline constexpr const char *StartProblemLine = "start problem:";

// True when the program's arguments (the program's name first) hold StartAtOnceSwitch.
bool StartAtOnceRequested(const QStringList &arguments);

}  // namespace havrion
