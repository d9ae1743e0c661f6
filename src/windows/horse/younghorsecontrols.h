#pragma once
// What the horse windows of both models share on the young-horse part of the definition
// page: the young-horse dialog asked for a birth date and an expected adult weight, and the
// two help buttons of the growth data.

#include <QDate>
#include <QString>
#include <optional>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;

namespace havrion {

class WindowServices;

// The young-horse dialog's answer: the birth date picked and the expected adult weight
// typed (0 when the text is no weight a horse may have).
struct YoungHorseAnswer {
    QDate birthDate;
    double adultWeight = 0.0;
};
// Shows the young-horse dialog (the program's one, over the main window) with the caption
// "<horse>: Definieer Geboortedatum<joiner>Verwacht volwassen gewicht", the weight and the
// date; the answer on OK, nothing on Cancel.
std::optional<YoungHorseAnswer> AskYoungHorse(QWidget *mainWindow, const WindowServices &services,
                                              const QString &horseName, const QString &joiner, double adultWeight,
                                              const QDate &birthDate);

// The help buttons of the growth data: the breeding intensity article and the body-weight
// help page.
void ConnectGrowthHelpButtons(QPushButton *btnOppdrettsHelp, QPushButton *btnYoungHorseHelp,
                              const WindowServices &services);

// The keys of the age and growth fields: Enter in the age goes on to the birth date and
// Enter in the expected adult weight to the daily gain (the field left runs its exit
// step); the expected adult weight keeps digits only, the daily gain digits and one
// decimal separator.
void ConnectGrowthKeys(QSpinBox *pfAlder, QDateEdit *dtpFodselsDato, QLineEdit *eForventetVoksenVekt,
                       QLineEdit *eDagensTilvekst);

}  // namespace havrion
