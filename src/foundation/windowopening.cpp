#include "foundation/windowopening.h"

#include "foundation/shopmode.h"

namespace havrion {
namespace {
WindowOpening *g_opening = nullptr;
}  // namespace

void SetWindowOpening(WindowOpening *opening) { g_opening = opening; }
WindowOpening *windowOpening() { return g_opening; }

QObject *OpenWindow(QObject &object, WindowKind kind)
{
    return g_opening ? g_opening->openWindow(object, kind) : nullptr;
}

QObject *OpenedWindow(const QObject &object, WindowKind kind)
{
    return g_opening ? g_opening->openedWindow(object, kind) : nullptr;
}

bool CanOpenWindow(const QObject &object, WindowKind kind)
{
    return g_opening && (g_opening->openedWindow(object, kind) || g_opening->hasWindow(object, kind));
}

void CloseWindows(const QObject &object)
{
    if (g_opening)
        g_opening->closeWindows(object);
}

bool OpenMail(QObject &object, const QString &attachment)
{
    return MailWindowAllowed() && g_opening && g_opening->openMail(object, attachment);
}

bool CanOpenMail() { return MailWindowAllowed() && g_opening && g_opening->hasMail(); }

QString CloseQuestionText(const QString &objectName)
{
    return objectName + QStringLiteral(": ") + QStringLiteral("Opslaan bijgewerkte informatie?");
}

}  // namespace havrion
