#pragma once
// Small stand-ins for the horse and stable windows, for the shell's tests while those
// windows are built elsewhere: window-template MDI children that keep one edit field each,
// made by a window manager over the test's MDI area. The horse's stand-in stores its field
// into the horse as it is typed; the stable's shows the stable's name and follows its
// renamed().

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QVBoxLayout>
#include <memory>

#include "horses/hest.h"
#include "horses/stall.h"
#include "widgets/mdichildwindow.h"
#include "widgets/windowmanager.h"

namespace havrion::test {

class StandInHorseWindow : public MdiChildWindow {
public:
    StandInHorseWindow(THest &horse, const WindowServices &services)
        : MdiChildWindow(services), m_horse(&horse), m_edit(new QLineEdit(this))
    {
        setObjectName(QStringLiteral("frmHorseInfo"));
        m_edit->setObjectName(QStringLiteral("eDescription"));
        m_edit->setText(horse.Description());
        (new QVBoxLayout(this))->addWidget(m_edit);
        connect(m_edit, &QLineEdit::textEdited, this, [this](const QString &text) {
            if (m_horse)
                m_horse->SetDescription(text);
        });
    }
    QLineEdit *edit() const { return m_edit; }
    QObject *modelObject() const override { return m_horse; }
    void opened() override { setCaption(HorseWindowCaption(*m_horse)); }

protected:
    bool isModified() const override { return false; }
    QString closeQuestionName() const override { return m_horse->Navn(); }
    bool saveOnClose() override { return true; }

private:
    QPointer<THest> m_horse;
    QLineEdit *m_edit;
};

class StandInStableWindow : public MdiChildWindow {
public:
    StandInStableWindow(TStall &stall, const WindowServices &services)
        : MdiChildWindow(services), m_stall(&stall), m_name(new QLineEdit(this))
    {
        setObjectName(QStringLiteral("Stallinfo"));
        m_name->setObjectName(QStringLiteral("eStallNavn"));
        m_name->setText(stall.stallNavn());
        (new QVBoxLayout(this))->addWidget(m_name);
        connect(&stall, &TStall::renamed, this, [this] {
            if (m_stall)
                m_name->setText(m_stall->stallNavn());
        });
    }
    QLineEdit *nameField() const { return m_name; }
    QObject *modelObject() const override { return m_stall; }
    void opened() override
    {
        setCaption(m_stall->stallNavn());
        m_stall->TakeStartChecksum();
    }

protected:
    bool isModified() const override { return false; }
    QString closeQuestionName() const override { return m_stall->stallNavn(); }
    bool saveOnClose() override { return true; }

private:
    QPointer<TStall> m_stall;
    QLineEdit *m_name;
};

// A window manager over the area with the stand-ins, installed as the program's window
// opening for the scope's life.
class StandInWindows {
public:
    explicit StandInWindows(QMdiArea *mdi) : m_windows(mdi, WindowServices(userMessages()))
    {
        m_windows.registerWindow<THest>(WindowKind::Own, [this](THest &horse) {
            ++horseWindowsMade;
            return new StandInHorseWindow(horse, m_windows.services());
        });
        m_windows.registerWindow<TStall>(WindowKind::Own, [this](TStall &stall) {
            return new StandInStableWindow(stall, m_windows.services());
        });
        m_windows.install();
    }
    StandInWindows(const StandInWindows &) = delete;
    StandInWindows &operator=(const StandInWindows &) = delete;

    WindowManager &manager() { return m_windows; }

    static inline int horseWindowsMade = 0;

private:
    WindowManager m_windows;
};

}  // namespace havrion::test
