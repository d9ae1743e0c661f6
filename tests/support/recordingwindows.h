#pragma once
// A window opening for the core's tests: installed for its scope, it makes a plain QObject
// as the "window" of each object asked for, once per object and kind, and records what the
// model asked (opened, closed without question, mail).

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <map>
#include <memory>
#include <utility>

#include "foundation/windowopening.h"

namespace havrion::test {

class RecordingWindows : public WindowOpening {
public:
    struct Opened {
        const QObject *object;
        WindowKind kind;
    };

    RecordingWindows() : m_before(windowOpening()) { SetWindowOpening(this); }
    ~RecordingWindows() override { SetWindowOpening(m_before); }
    RecordingWindows(const RecordingWindows &) = delete;
    RecordingWindows &operator=(const RecordingWindows &) = delete;

    QObject *openWindow(QObject &object, WindowKind kind) override
    {
        opened.append({&object, kind});
        if (!makesWindows)
            return nullptr;
        std::unique_ptr<QObject> &window = m_windows[{&object, kind}];
        if (!window)
            window = std::make_unique<QObject>();
        return window.get();
    }
    QObject *openedWindow(const QObject &object, WindowKind kind) const override
    {
        const auto it = m_windows.find({&object, kind});
        return it == m_windows.end() ? nullptr : it->second.get();
    }
    bool hasWindow(const QObject &, WindowKind) const override { return makesWindows; }
    void closeWindows(const QObject &object) override
    {
        closed.append(&object);
        for (auto it = m_windows.begin(); it != m_windows.end();)
            it = it->first.first == &object ? m_windows.erase(it) : std::next(it);
    }
    bool openMail(QObject &object, const QString &attachment) override
    {
        mailed.append({&object, attachment});
        return true;
    }
    bool hasMail() const override { return true; }

    // Opened counts also the requests that raised an open window.
    QList<Opened> opened;
    QList<const QObject *> closed;
    QList<std::pair<const QObject *, QString>> mailed;
    bool makesWindows = true;

private:
    WindowOpening *m_before;
    std::map<std::pair<const QObject *, WindowKind>, std::unique_ptr<QObject>> m_windows;
};

}  // namespace havrion::test
