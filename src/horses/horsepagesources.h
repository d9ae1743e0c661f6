#pragma once
// What the horse window's shared pages (nutrient graphics, treatments, information and
// diary) read and write of their horse. The horse window of either model generation shows
// the same page classes; each page works on one of these sources, made once for THest
// (here) and once for the XML model's THorse (horses_xml/horsepagesources.h).

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "foundation/reportblocks.h"
#include "horses/horseinformation.h"
#include "horses/nutrientgraphics.h"
#include "horses/treatmentreport.h"

namespace havrion {

class THest;
class TTreatmentList;

// What every page needs of its horse: its name, its folder and report files, the mail.
class HorsePageSource {
public:
    virtual ~HorsePageSource() = default;
    // The horse object; nullptr once it is gone (the page then does nothing).
    virtual QObject *horseObject() const = 0;
    virtual QString horseName() const = 0;
    // The horse's own folder; empty when it has none.
    virtual QString horseFolder() const = 0;
    // The name and the full path of a numbered report file of the horse.
    virtual QString reportFileName(int reportNo) const = 0;
    virtual QString reportPath(int reportNo) const = 0;
    // Whether the program's mail takes this kind of horse at all, and handing a file to it
    // (nothing happens when no mail window is installed).
    virtual bool canMail() const = 0;
    virtual void mail(const QString &file) = 0;
};

// The information page: the three notes as plain text, the diary as RTF bytes, and the
// lines the diary's add buttons put at its top.
class HorseInformationSource : public HorsePageSource {
public:
    virtual QString markingsText() const = 0;
    virtual void setMarkingsText(const QString &text) = 0;
    virtual QString conditionText() const = 0;
    virtual void setConditionText(const QString &text) = 0;
    virtual QString ownerInfoText() const = 0;
    virtual void setOwnerInfoText(const QString &text) = 0;
    virtual QByteArray diaryRtf() const = 0;
    virtual void setDiaryRtf(const QByteArray &rtf) = 0;
    virtual QStringList diaryAdditionLines(DiaryAddition addition) = 0;
};

// The treatments page: the horse's treatment list.
class HorseTreatmentsSource : public HorsePageSource {
public:
    virtual TTreatmentList *treatmentList() const = 0;
    // A treatment was saved or deleted: the horse announces the change where its model
    // does not see it by itself.
    virtual void treatmentsEdited() = 0;
};

// The nutrient graphics: the snapshot the pictures and the diet help read.
class NutrientGraphicsSource : public HorsePageSource {
public:
    // Requirement and ration result made current.
    virtual void calculate() = 0;
    virtual NutrientGraphicsValues values(bool shopMode) const = 0;
    // False when the model computes no requirement: no ration graphic and no diet help.
    virtual bool hasRequirement() const = 0;
};

// The sources over a horse of the first model.
std::unique_ptr<HorseInformationSource> HestInformationSource(THest &horse);
std::unique_ptr<HorseTreatmentsSource> HestTreatmentsSource(THest &horse);
std::unique_ptr<NutrientGraphicsSource> HestNutrientGraphicsSource(THest &horse);

// The treatment page's store and mail over any source: what storing takes (report 7 with
// the shown page, else report 6 with the list report), and the file mailing attaches.
TreatmentOutput TreatmentStoreOutput(const HorseTreatmentsSource &source, bool oneTreatmentShown);
Result<QString> LagTreatmentMailFil(HorseTreatmentsSource &source, bool oneTreatmentShown);

}  // namespace havrion
