/*
 * Asks for a young horse's birth date and adult weight, and wires the growth fields and help
 * buttons that a horse window hands in. Nothing is kept here between calls: the answer goes back
 * by value, and the connections and filters work on the caller's widgets.
 */
#include "windows/horse/younghorsecontrols.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "horses/horsetexts.h"
#include "horses/horsewindowrules.h"
#include "horses/weighingrules.h"
#include "widgets/keyfilters.h"
#include "widgets/windowservices.h"
#include "windows/common/info_child.h"
#include "windows/common/windowtexts.h"
#include "windows/horse/frmdefyounghorse.h"

namespace havrion {

std::optional<YoungHorseAnswer> AskYoungHorse(QWidget *mainWindow, const WindowServices &services,
                                              const QString &horseName, const QString &joiner, double adultWeight,
                                              const QDate &birthDate)
{
    // The dialog is shared and used again, so caption, weight and date are all set before each
    // run, else those of the last horse would show.
    TfrmDefYoungHorse &dialog = frmDefYoungHorse(mainWindow, services);
    dialog.setWindowTitle(horseName + QStringLiteral(": ") + windowtexts::Definieer + QLatin1Char(' ') +
                          horsetexts::Geboortedatum + joiner + horsetexts::VerwachtVolwassenGewicht);
    dialog.setAdultWeightText(FloatToFixedPadded(5, 0, adultWeight));
    dialog.setDate(birthDate);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    YoungHorseAnswer answer;
    answer.birthDate = dialog.date();
    double w = 0;
    // A text that is no number, or a weight the rule refuses, does not cancel the answer: typing
    // "abc" returns the picked date with an adult weight of 0.
    if (ReadUserNumber(dialog.adultWeightText(), w) && BodyWeightProblem(w).isEmpty())
        answer.adultWeight = w;
    return answer;
}

void ConnectGrowthHelpButtons(QPushButton *btnOppdrettsHelp, QPushButton *btnYoungHorseHelp,
                              const WindowServices &services)
{
    // The services are captured by value because the click comes after this function has returned.
    // With the button as context, the connection ends when the button is destroyed. The address is
    // put together at the click.
    QObject::connect(btnOppdrettsHelp, &QPushButton::clicked, btnOppdrettsHelp, [services] {
        VisHelpScreenURL(
            services, windowtexts::Voedingsintensiteit,
            services.preferences().VendrelArticlesURL(QStringLiteral("70-programhelp/354-breedingintensity")));
    });
    QObject::connect(btnYoungHorseHelp, &QPushButton::clicked, btnYoungHorseHelp, [services] {
        VisHelpScreenURL(services, windowtexts::Gewichtshelp,
                         services.preferences().LocalInfofilePath() + QStringLiteral("/horses/bodyweight"));
    });
}

void ConnectGrowthKeys(QSpinBox *pfAlder, QDateEdit *dtpFodselsDato, QLineEdit *eForventetVoksenVekt,
                       QLineEdit *eDagensTilvekst)
{
    new EnterMovesFocus(pfAlder, dtpFodselsDato);
    new EnterMovesFocus(eForventetVoksenVekt, eDagensTilvekst);
    // The rule gets the whole text the edit would hold, not the single key; that is how the daily
    // gain can accept one decimal separator and refuse a second.
    eForventetVoksenVekt->setValidator(
        new KeptTextValidator([](const QString &text) { return AdultWeightTyped(text); }, eForventetVoksenVekt));
    eDagensTilvekst->setValidator(
        new KeptTextValidator([](const QString &text) { return DailyGainTyped(text); }, eDagensTilvekst));
}

}  // namespace havrion
