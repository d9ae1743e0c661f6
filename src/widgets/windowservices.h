#pragma once
// WindowServices: what a window, page or dialog asks of the program around it — the user's
// messages (message boxes, questions, file dialogs), the settings in force and the window
// manager. The main window makes them once, the window manager hands them to every window it
// makes, and a window hands them on to its pages and the dialogs it opens. No window reaches
// for the program's messages or settings by itself, so a test can give a window its own.

#include "foundation/preferences.h"
#include "foundation/usermessages.h"

namespace havrion {

class WindowManager;

class WindowServices {
public:
    // The settings are the program's preferences unless a test gives a window its own; the
    // program creates its preferences after its main window, so they are looked up when asked.
    explicit WindowServices(UserMessages &messages, TPreferences *preferences = nullptr,
                            WindowManager *windows = nullptr)
        : m_messages(&messages), m_preferences(preferences), m_windows(windows)
    {
    }

    UserMessages &messages() const { return *m_messages; }
    // False before the program has read its preferences (the splash, the first start's steps).
    bool hasPreferences() const { return m_preferences || HasPreferences(); }
    TPreferences &preferences() const { return m_preferences ? *m_preferences : havrion::preferences(); }
    // The settings in force, or the defaults before there are any.
    const TPreferences &preferencesOrDefaults() const
    {
        return m_preferences ? *m_preferences : havrion::preferencesOrDefaults();
    }
    // The program's window manager; nullptr for a window shown on its own (a test's).
    WindowManager *windows() const { return m_windows; }
    WindowServices withWindows(WindowManager *windows) const
    {
        WindowServices services = *this;
        services.m_windows = windows;
        return services;
    }

private:
    UserMessages *m_messages;
    TPreferences *m_preferences;
    WindowManager *m_windows;
};

}  // namespace havrion
