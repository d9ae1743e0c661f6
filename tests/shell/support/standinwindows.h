#pragma once
// Small stand-ins for the horse and stable windows, for the shell's tests while those
// windows are built elsewhere: MDI children that keep one edit field each and copy it
// into their object on ControlsToHorse / ControlsToStall, installed through the objects'
// window hooks. Removing the hooks again is the caller's (WindowHooksScope).

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QVBoxLayout>

#include "horses/hest.h"
#include "horses/stall.h"

namespace havrion::test {

class StandInHorseWindow : public QWidget, public HorseWindow {
public:
    explicit StandInHorseWindow(THest &horse) : m_horse(horse), m_edit(new QLineEdit(this))
    {
        setObjectName(QStringLiteral("frmHorseInfo"));
        m_edit->setObjectName(QStringLiteral("eDescription"));
        m_edit->setText(horse.Description);
        (new QVBoxLayout(this))->addWidget(m_edit);
    }
    QLineEdit *edit() const { return m_edit; }
    QObject *windowObject() override { return this; }
    void setCaption(const QString &caption) override { setWindowTitle(caption); }
    void moveTo(int, int) override {}
    void ControlsToHorse() override { m_horse.Description = m_edit->text(); }
    void pcForingChange(QObject *) override {}
    void oversett() override {}
    void closeAndFree() override
    {
        QWidget *frame = parentWidget() ? parentWidget() : this;
        frame->close();
        frame->deleteLater();
    }

private:
    THest &m_horse;
    QLineEdit *m_edit;
};

class StandInStableWindow : public QWidget, public StallWindow {
public:
    explicit StandInStableWindow(TStall &stall) : m_stall(stall), m_name(new QLineEdit(this))
    {
        setObjectName(QStringLiteral("Stallinfo"));
        m_name->setObjectName(QStringLiteral("eStallNavn"));
        (new QVBoxLayout(this))->addWidget(m_name);
    }
    QLineEdit *nameField() const { return m_name; }
    QObject *windowObject() override { return this; }
    void setCaption(const QString &caption) override { setWindowTitle(caption); }
    void moveTo(int, int) override {}
    void setStallNavn(const QString &name) override { m_name->setText(name); }
    void setStallEier(const QString &owner) override { m_stall.StallEier = owner; }
    void loadNotes(const QByteArray &) override {}
    void setHorseNames(const QStringList &) override {}
    void ControlsToStall() override {}
    void closeAndFree() override
    {
        QWidget *frame = parentWidget() ? parentWidget() : this;
        frame->close();
        frame->deleteLater();
    }

private:
    TStall &m_stall;
    QLineEdit *m_name;
};

// Installs the stand-ins as MDI children of the area for the scope's life.
class WindowHooksScope {
public:
    explicit WindowHooksScope(QMdiArea *mdi)
    {
        HorseWindowHooks horses;
        horses.createHorseInfo = [mdi](THest &horse) -> HorseWindow * {
            auto *window = new StandInHorseWindow(horse);
            mdi->addSubWindow(window)->show();
            ++horseWindowsMade;
            return window;
        };
        SetHorseWindowHooks(horses);
        StallWindowHooks stables;
        stables.createStallinfo = [mdi](TStall &stall) -> StallWindow * {
            auto *window = new StandInStableWindow(stall);
            mdi->addSubWindow(window)->show();
            return window;
        };
        SetStallWindowHooks(stables);
    }
    ~WindowHooksScope()
    {
        SetHorseWindowHooks({});
        SetStallWindowHooks({});
    }
    WindowHooksScope(const WindowHooksScope &) = delete;
    WindowHooksScope &operator=(const WindowHooksScope &) = delete;

    static inline int horseWindowsMade = 0;
};

}  // namespace havrion::test
