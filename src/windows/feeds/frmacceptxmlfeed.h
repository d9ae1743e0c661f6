#pragma once
// TfrmAcceptXMLFeed: shows an imported laboratory analysis and asks how the nutrients it
// lacks are to be completed: from no template, from a feed of the user's lists
// (TfrmSelectUserTemplate) or from a standard template chosen by the kind of roughage
// (TfrmFeedSample_XMLFeed). It only records the choice (feeds/templatechoice.h); the
// caller applies it after OK.

#include <QDialog>
#include <QPointer>
#include <memory>

#include "feeds/templatechoice.h"
#include "widgets/windowservices.h"

namespace Ui {
class TfrmAcceptXMLFeed;
}

namespace havrion {

class ModelRegister;
class TFor;
class TForListe;

class TfrmAcceptXMLFeed : public QDialog {
    Q_OBJECT
public:
    TfrmAcceptXMLFeed(const WindowServices &services, const ModelRegister *models, QWidget *parent = nullptr);
    ~TfrmAcceptXMLFeed() override;

    // Set by the caller before Oversett: the imported feed's name and category.
    void setImportedFeed(const QString &name, int type);

    // The captions that depend on the imported feed.
    void Oversett();
    // The analysis text and the choices (none chosen).
    void SetAnalysisResults(const QString &text);
    void SetTemplateHandlingItems(const QStringList &items);

    // The choice recorded; read after the window closed with OK.
    const TemplateChoice &Choice() const { return m_choice; }
    int TemplateHandlingIndex() const;

private:
    void rgTemplateHandlingClick(int index);
    void SelectTemplateFromUserLists();
    void SelectTemplateBySampleType();
    void ResetTemplateChoice();
    void btnOKClick();
    void btnOwnAnalysedFeed_HelpClick();

    std::unique_ptr<Ui::TfrmAcceptXMLFeed> ui;
    WindowServices m_services;
    const ModelRegister *m_models = nullptr;  // the program's register outlives the window
    TemplateChoice m_choice;
    QString EditFornavn;
    int EditForType = 1;
    // The suggestion label's text after a reset while three choices are offered.
    QString HavrionSelectedTemplateCaption;
};

// The import of an analysed feed's file: the laboratory file is read into a new feed, the
// acceptance window is shown for it, and on OK its template choice is applied; nullptr when
// the file does not read (its reader said why) or the user cancels.
std::unique_ptr<TFor> AcceptAnalysedFeedFile(const WindowServices &services, const QString &fileName,
                                             const ModelRegister *models, const TForListe *guaranty,
                                             QWidget *parent = nullptr);

}  // namespace havrion
