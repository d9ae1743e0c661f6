#pragma once
// The shop version's rules over the register: which start needs the staff's set-up and
// which stables it would remove, the shop stable made from the guaranty list, a new
// customer's fresh horse, the staff's set-up stored into the preferences, the customer's
// meal times, what the end of a visit writes and mails, and the backup a shop run writes
// when it closes. The shop windows only show and wire these.

#include <QString>
#include <QStringList>

#include "foundation/notices.h"
#include "foundation/reportblocks.h"
#include "platform/result.h"

class QImage;

namespace havrion {

class ModelRegister;
class TForListe;
class THest;
class TPreferences;
class TStall;

// ---- The start --------------------------------------------------------------------------------

// What a shop start must do before customers come.
struct ShopStartPlan {
    // The shop's stable is not the one stable of the shop's save folder (no shop name,
    // several stables, or none of the shop stable's name): these stables go, after the
    // staff agreed.
    bool resetStables = false;
    QStringList stablesToRemove;
    // The set-up window must be filled in (after a reset, or while no staff password is
    // stored).
    bool setupNeeded = false;
};
ShopStartPlan PlanShopStart(const TPreferences &prefs, const QStringList &stableNames);

// "Stal" + " " + the shop's name: the stable name the set-up proposes.
QString ProposedShopStableName(const QString &shopName);

// Removes every stable of the register, with its horses and files; the files that stayed
// are told in the notices.
Notices RemoveAllStables(ModelRegister &reg);

// What the user is told before the shop stable is made when the register holds no guaranty
// list (the stable's list then stays empty); empty when it holds one.
QString MissingGuarantyListNotice(const ModelRegister &reg);
// The shop stable of that name as the last top object: its feed list named as a stable's
// list, holding a copy of every feed of the guaranty list in order (without one, the list
// stays empty), saved. The saving's reason when it cannot be saved. Nothing is shown.
Result<TStall *> CreateShopStable(ModelRegister &reg, const QString &stableName);

// The shop stable of the preferences in the register; nullptr when none.
TStall *ShopStable(const ModelRegister &reg, const TPreferences &prefs);

// A new customer: every horse of the stable goes (files included), a new horse is made
// (its window opens) with the stable's meal count and meal times. Returns the new horse;
// horses' files that stayed are told in the notices.
Reported<THest *> StartShopCustomer(TStall &stall);

// ---- The set-up ----------------------------------------------------------------------------

struct ShopSettings {
    QString shopName;
    QString stableName;
    QString advisorName;
    QString advisorMail;
    QString advisorMobile;
    bool rationmailToAdvisor = false;
};
ShopSettings ShopSettingsOf(const TPreferences &prefs);

enum class ShopSetupFault { None, ShopNameEmpty, StableNameEmpty, PasswordMissing, PasswordsDiffer };
// Checks the set-up in the order the window asks: names (the shop name first), then the
// password: a new password (with its repetition) is needed while none is stored; an entry
// given is taken only when both fields agree.
ShopSetupFault CheckShopSetup(const ShopSettings &settings, const QString &password, const QString &repeated,
                              bool passwordStored);
// The warning of a fault; the names' warning is built from the captions of the two labels:
// shop label + " en " + stable label + " kan niet leeg zijn".
QString ShopSetupFaultText(ShopSetupFault fault, const QString &shopLabel, const QString &stableLabel);

// Stores the settings into the preferences, and the password when one was given.
void StoreShopSettings(TPreferences &prefs, const ShopSettings &settings, const QString &password);

// With exactly one stable in the register and none of the new shop stable name, that stable
// takes the name (its folder moves with it), its feed list reads "Stal " + the name, and
// it is saved. True when it was renamed, false when it was not to be; the reason when the
// stable could not be renamed or the renamed stable could not be saved. Nothing is shown.
Result<bool> RenameSoleStableToShopStable(ModelRegister &reg, const QString &stableName);

// The product logo of the country in the logos folder ("HVRlogo" + country + ".jpg").
QString ShopProductLogoFile(int country);
// The shop's logo: the file of KonsulentLogoFilNavn (its name only) in the logos folder;
// empty when none is set.
QString ShopLogoFile(const TPreferences &prefs);
// A picture the staff chose as the shop's logo: saved into the logos folder under the chosen
// file's name, which KonsulentLogoFilNavn takes. False (nothing changes) for a picture that
// is empty or cannot be saved.
bool StoreShopLogo(TPreferences &prefs, const QImage &picture, const QString &chosenFile);

// The page a new customer's horse window shows on its shop page: the resources folder +
// the country number + "shop-intro.html".
QString ShopIntroFile(int country);

// ---- Meal times ------------------------------------------------------------------------------

// "hh:mm" of a meal time (decimal seconds after midnight).
QString ShopMealTimeText(const QString &seconds);
// The decimal seconds of "hh:mm" (or "h:mm"); -1 when it is no time of day.
int ShopMealTimeSeconds(const QString &text);
// The meal times for a new meal count: the same count keeps them; any other count gives
// that many midnights ("0").
QStringList ShopMealTimesForCount(const QStringList &times, int oldCount, int newCount);
// The rows the meal table shows at once: all of them (heading included) while there are
// fewer than seven, else six.
int ShopMealTableVisibleRows(int rows);
// Sets the horse's meal count (1 to 8) as the meal-times window does; false when out of range.
bool SetShopMealCount(THest &horse, int count);
// Sets meal `meal` (from 0) to the seconds; false when the meal or the time is out of range.
bool SetShopMealTime(THest &horse, int meal, int seconds);

// ---- The end of a visit ------------------------------------------------------------------------

// The horse has a name, an owner and at least one chosen feed: its visit ends with the
// termination window.
bool ShopVisitComplete(const THest &horse);
// The ration report of the horse written again (as the customer leaves it) for printing
// and mailing.
Result<QString> WriteShopRationReport(THest &horse);
// The mail can be sent to this address.
bool ShopMailAddressGiven(const QString &address);
// What the customer gave on the horse's shop page for the visit's mail: the address, the
// horse's file attached too, the shop's offers address among the recipients.
struct ShopCustomerMail {
    QString address;
    bool includeHorseData = false;
    bool receiveFutureOffers = false;
};
// The ration report written, then the shop mail to the address (the horse file and the
// offers address as the customer chose, the advisor's copy as the preferences say) through
// the program's mail transport. A failure when the address is empty (with no reason:
// nothing to tell) or the mail was not handed over (the reason).
Outcome SendShopTerminationMail(THest &horse, const QString &address, const ShopCustomerMail &choices = {});
// What the customer is told of the mail: that the mail program has it (as after every mail
// of the program), or the reason it has not; nothing for a mail without an address.
Notices ShopTerminationMailNotices(const Outcome &sent);

// ---- The backup on closing -------------------------------------------------------------------

// The guaranty list's backup file name: its name, with ".hvf" appended unless the name
// already holds ".hvf".
QString ShopBackupFeedListFileName(const QString &forlisteNavn);
// Writes the guaranty list and the shop stable into the folder (made when missing) and gives
// the files written. When a file cannot be written the others still are, and the reasons,
// one a line, come back instead.
Result<QStringList> WriteShopBackup(const ModelRegister &reg, const TPreferences &prefs, const QString &folder);

}  // namespace havrion
