// THest: the horse folder inside its stable's folder, the horse file and the numbered
// report files, rename and delete, the diary, the mail entry points and the category
// check at start-up.

#include "horses/hestfiler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <stdexcept>

#include "feeds/feedtexts.h"
#include "feeds/forliste.h"
#include "foundation/clock.h"
#include "foundation/directories.h"
#include "foundation/foundationtexts.h"
#include "foundation/mailsending.h"
#include "foundation/preferences.h"
#include "foundation/safenames.h"
#include "foundation/textroutines.h"
#include "foundation/unstoredchanges.h"
#include "foundation/windowopening.h"
#include "horses/hest.h"
#include "horses/horsetexts.h"
#include "horses/savefolder.h"
#include "platform/safesave.h"

namespace havrion {

namespace hestfiltekster {

const QString HorseFileExtension = QStringLiteral(".hvr");
const QString ShopMailHomePageAddress = QStringLiteral("http://www.havrion.nl");
const QString ShopOffersAddress = QStringLiteral("winkel@havrion.nl");

}  // namespace hestfiltekster

namespace T = hestfiltekster;

QString hestfiltekster::ReportTitle(int n)
{
    switch (n) {
    case 0: return horsetexts::Journaal;
    case 1: return foundationtexts::Rantsoen;
    case 2: return horsetexts::PageTitle;
    case 3: return horsetexts::Behoefte;
    case 4: return horsetexts::MaaltijdMenu;
    case 5: return horsetexts::LichGewicht;
    case 6: return horsetexts::Behandelingen;
    case 7: return horsetexts::Behandeling;
    case 8: return horsetexts::RantsoenInHetKort;
    case 9: return QStringLiteral("Rantsoen_Ext");
    default: return horsetexts::Other;
    }
}

QString THest::Hestedir() const { return SaveFolder::active().horseFolder(StallNavn(), Navn()); }

Outcome THest::CreateHorseFolder() const { return SaveFolder::active().createHorseFolder(StallNavn(), Navn()); }

QString THest::HorseObjectFilename() const { return Navn() + T::HorseFileExtension; }

QString THest::HorseInfoFileName(int InfoFileNo) const
{
    const QString number = QStringLiteral("%1").arg(InfoFileNo, 2, 10, QLatin1Char('0'));
    if (InfoFileNo == 0)
        return number + horsetexts::Journaal + QLatin1Char('_') + Navn() + QStringLiteral(".rtf");
    QString date = QLocale().toString(clock().today(), QLocale::ShortFormat);
    date.remove(QLatin1Char('.'));
    date.remove(QLatin1Char('/'));
    return number + T::ReportTitle(InfoFileNo) + QLatin1Char('_') + Navn() + QLatin1Char('_') + date +
           QStringLiteral("_00.htm");
}

QString THest::PathHorseInfoFileName(int InfoFileNo) const
{
    const QString dir = Hestedir();
    return dir.isEmpty() ? QString() : dir + HorseInfoFileName(InfoFileNo);
}

QStringList THest::siblingNames() const
{
    QStringList names;
    if (const QObject *stall = parent())
        for (const QObject *child : stall->children())
            if (const auto *horse = qobject_cast<const THest *>(child); horse && horse != this)
                names.append(horse->Navn());
    return names;
}

Outcome THest::LagrehestiStallen()
{
    // A folder that cannot be made: the folder's reason, then which horse was not saved.
    if (const Outcome created = CreateHorseFolder(); !created) {
        NoteUnstoredChange(*this);
        return Fail(created.error() + QLatin1Char('\n') + horsetexts::CannotSave1 + Navn() + horsetexts::CannotSave2);
    }
    if (const Outcome written = WriteToFile(Hestedir() + HorseObjectFilename()); !written) {
        NoteUnstoredChange(*this);
        return written;
    }
    TakeStartChecksum();
    NoteStoredChange(*this);
    return {};
}

bool THest::IsModified() const
{
    if (StartChecksum() != 1)
        return CheckSum() != StartChecksum();
    // Not compared since it was read: the horse against what its file reads as now.
    const QString dir = Hestedir();
    if (dir.isEmpty())
        return true;
    // Read as the first read read it: the same today, and the same moment for what it made.
    const ClockMomentScope asFirstRead(m_readMoment.isValid() ? m_readMoment : clock().now());
    Result<std::unique_ptr<THest>> read = LoadHorseFile(dir + HorseObjectFilename());
    if (!read)
        return true;
    const THest &stored = **read;
    // Both with their feeds made: a feed block still in its file counts by a number of its own.
    stored.ForListe()->Liste();
    ForListe()->Liste();
    return stored.CheckSum() != CheckSum();
}

Outcome THest::RegistrerNyttNavn(const QString &NyttNavn)
{
    if (NyttNavn == Navn())
        return {};
    if (Outcome moved = SaveFolder::active().renameHorse(StallNavn(), Navn(), NyttNavn, siblingNames()); !moved)
        return moved;
    SetNavn(NyttNavn);
    if (OwnerNode())
        OwnerNode()->setNodeText(NyttNavn);
    emit renamed();
    return {};
}

Outcome THest::SlettHesteFiler() { return SaveFolder::active().removeHorseFolder(StallNavn(), Navn()); }

Result<QString> THest::WriteDiaryFile() const
{
    const QString path = PathHorseInfoFileName(0);
    if (path.isEmpty() || !CreateHorseFolder())
        return ReportNotWritten(horsetexts::DagboekNietGeschreven + Navn());
    // A copy of the stored notes, written again whenever it is shown.
    const Outcome saved = SaveFileBytes(path, DiaryMemo(), SaveKind::Regenerated);
    if (!saved)
        return ReportNotWritten(horsetexts::DagboekNietGeschreven + QDir::toNativeSeparators(path) +
                                QStringLiteral(": ") + saved.error());
    return path;
}

void THest::HorseMail() { OpenMail(*this); }

MailMessage THest::ShopMailMessage(const QStringList &Recipients, bool IncludeHorseData,
                                   bool ReceiveFutureMailOffers) const
{
    MailMessage mail;
    mail.Recipients = Recipients;
    mail.Attachments << PathHorseInfoFileName(1);
    const QString mealChart = PathHorseInfoFileName(4);
    if (QFileInfo::exists(mealChart))
        mail.Attachments << mealChart;
    if (IncludeHorseData)
        mail.Attachments << Hestedir() + HorseObjectFilename();
    if (ReceiveFutureMailOffers)
        mail.Recipients << T::ShopOffersAddress;
    const QString shopName = HasPreferences() ? preferences().ShopName() : QString();
    if (HasPreferences() && preferences().ShopRationmailToAdvisor() && !preferences().ShopAdvisorMail().isEmpty())
        mail.Recipients << preferences().ShopAdvisorMail();
    const QString topic = HasPreferences() ? preferences().TopicOfTheMonthURL() : QString();
    const QString cr(QLatin1Char('\r'));
    const QString blank(QLatin1Char(' '));
    mail.Body = horsetexts::ShopMailLine1 + blank + shopName + QStringLiteral(". ") + cr + horsetexts::ShopMailLine2 +
                blank + cr + horsetexts::ShopMailHomePage + T::ShopMailHomePageAddress + blank + cr +
                horsetexts::ShopMailLine4 + blank + cr + cr + horsetexts::ShopMailLine5 + SpaceString(10) +
                horsetexts::ShopMailRelevant + blank + topic;
    mail.Subject = foundationtexts::Email + blank + LowerFirst(feedtexts::Van) + blank + shopName;
    return mail;
}

Result<QString> THest::WriteHorseFileForMail()
{
    static int counter = 0;
    const QString temp = UserTempFolder();
    if (temp.isEmpty())
        return Fail(horsetexts::CannotSave1 + Navn() + horsetexts::CannotSave2);
    const QString folder =
        temp + QStringLiteral("mailhorse-%1-%2/").arg(QCoreApplication::applicationPid()).arg(++counter);
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    RegisterTemporaryMailFile(folder);
    // The typed name names the file only when it can be one; the mail's copy is renamed anyway.
    const QString name = IsSafeFileName(HorseObjectFilename()) ? HorseObjectFilename()
                                                              : QStringLiteral("Havrion") + T::HorseFileExtension;
    if (const Outcome written = WriteToFile(folder + name); !written)
        return Fail(written.error());
    return folder + name;
}

Outcome THest::SendShopEmail(const QStringList &Recipients, bool IncludeHorseData, bool ReceiveFutureMailOffers)
{
    const auto mailError = [](const QString &reason) {
        return Fail(foundationtexts::Fout + QLatin1Char(' ') + foundationtexts::Email + QLatin1Char(' ') +
                    LowerFirst(horsetexts::Afbreken) + QLatin1Char('\r') + reason);
    };
    MailMessage mail = ShopMailMessage(Recipients, IncludeHorseData, ReceiveFutureMailOffers);
    if (IncludeHorseData) {
        // A shop's customer never saves the horse (the shop keeps no customer's horse), so the
        // horse file of the horse's folder is not there to attach: the mail takes the horse as
        // it is now, written for the mail. A horse that cannot be written stops the mail with
        // the reason, rather than the mail going without the file the customer asked for.
        const Result<QString> written = WriteHorseFileForMail();
        if (!written)
            return mailError(written.error());
        const qsizetype at = mail.Attachments.indexOf(Hestedir() + HorseObjectFilename());
        if (at >= 0)
            mail.Attachments[at] = written.value();
        else
            mail.Attachments << written.value();
    }
    // The mail program gets copies under names this program made, never a horse's name as typed.
    mail.Attachments = MailAttachmentCopies(mail.Attachments, clock().today());
    // Through the program's mail transport, as every other mail.
    const Outcome sent = TransportMail(mail);
    if (sent)
        return {};
    return mailError(sent.error());
}

QString THest::KontrollerKategoridata()
{
    const QDate today = clock().today();
    QString text;
    if (Kategori() == TDyreKategori::Ungdyr && Fodselsdato().isValid() && Fodselsdato().daysTo(today) > 1100) {
        text = horsetexts::TooOld;
        SetFodselsdato(today.addDays(-1825));
        SetKategori(TDyreKategori::Vedlikehold);
    } else if (Kategori() == TDyreKategori::Drektig && ParringsDato().isValid() && ParringsDato().daysTo(today) > 375) {
        text = horsetexts::PregnancyTooLong;
        SetParringsDato(today);
        SetKategori(TDyreKategori::Vedlikehold);
    } else if (Kategori() == TDyreKategori::Lakterende && PartusDato().isValid() && PartusDato().daysTo(today) > 515) {
        text = horsetexts::LactationTooLong;
        SetKategori(TDyreKategori::Vedlikehold);
    }
    if (text.isEmpty())
        return {};
    NotifyStoredChange(*this);
    return Navn() + QStringLiteral(" [") + StallNavn() + QStringLiteral("]   ") + text;
}

}  // namespace havrion
