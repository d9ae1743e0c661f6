// The list commands of the XML model's feed-list window: save, save as, a new list and
// deleting the list. The names and files they use follow feeds/feedlistinforules.h.
#include <QAction>
#include <QFile>
#include <QFileInfo>

#include "feeds/feedlistinforules.h"
#include "feeds/feedtexts.h"
#include "feeds_xml/feedlist.h"
#include "foundation/foundationtexts.h"
#include "foundation/preferences.h"
#include "foundation/usermessages.h"
#include "foundation/windowopening.h"
#include "register/modelregister.h"
#include "ui_forlisteinfo.h"
#include "windows/common/windowtexts.h"
#include "windows/feedlist/frmfeedlistinfo.h"

namespace havrion {

void TfrmFeedListInfo::connectListCommands()
{
    connect(ui->miSaveList, &QAction::triggered, this, [this] { miSaveListClick(); });
    connect(ui->miSaveListAs, &QAction::triggered, this, [this] { miSaveListAsClick(); });
    connect(ui->miNyListe, &QAction::triggered, this, [this] { miNyListeClick(); });
    connect(ui->miDeleteFeedList, &QAction::triggered, this, [this] { miDeleteFeedListClick(); });
}

// Save as and a new list join the program's tree; deleting takes a top list out of it.
// Without the tree they stay disabled and say so.
void TfrmFeedListInfo::setListCommandsEnabled()
{
    const TFeedList *list = OFL();
    const bool withTree = m_services.models != nullptr;
    ui->miSaveList->setEnabled(list != nullptr);
    for (QAction *item : {ui->miSaveListAs, ui->miNyListe}) {
        item->setEnabled(list && withTree);
        item->setToolTip(withTree ? QString() : windowtexts::NogNietBeschikbaar);
    }
    const bool deletable = list && withTree && KeyedListDeletable(*list) && qobject_cast<XmlFeedListNode *>(m_node);
    ui->miDeleteFeedList->setEnabled(deletable);
    ui->miDeleteFeedList->setToolTip(deletable ? QString() : windowtexts::NietBeschikbaarHier);
}

void TfrmFeedListInfo::miSaveListClick()
{
    saveList();
    ShowListInfo();
}

// Asks a list name (proposed) and checks it as a file name; empty when cancelled or refused.
QString TfrmFeedListInfo::askListName(const QString &caption, const QString &proposed)
{
    QString typed = proposed;
    if (!services().messages().inputText(caption, windowtexts::NaamVoederlijst, typed))
        return QString();
    Result<QString> name = ResolveKeyedListName(typed);
    if (!name) {
        services().messages().error(QStringLiteral("\"%1\": %2").arg(typed, name.error()));
        return QString();
    }
    return name.take();
}

// Writes the list as the feeds folder's list of its name and shows it in the tree, in
// place of a list of the tree of that name when the user agrees. False when nothing was
// written.
bool TfrmFeedListInfo::writeAsNewList(std::unique_ptr<TFeedList> made)
{
    ModelRegister *models = m_services.models;
    if (!models)
        return false;
    const QString file = KeyedFeedListFile(services().preferences().FeedsDirectory(), made->FeedListName());
    XmlFeedListNode *shown = nullptr;
    for (XmlFeedListNode *node : models->XmlFeedLists())
        if (node->list().FeedListName() == made->FeedListName())
            shown = node;
    const QString question = BrandListOverwriteQuestion(file, QFileInfo::exists(file), shown != nullptr);
    if (!question.isEmpty() && services().messages().question(question, false) != UserMessages::Answer::Yes)
        return false;
    if (const Outcome saved = made->SaveToFile(file); !saved) {
        services().messages().error(saved.error());
        return false;
    }
    if (shown) {
        CloseWindows(*shown);
        models->TakeXmlFeedList(shown).reset();
    }
    models->AddGlobalFeedlist(std::move(made));
    return true;
}

void TfrmFeedListInfo::miSaveListAsClick()
{
    TFeedList *list = OFL();
    if (!list || !m_services.models)
        return;
    const QString name = askListName(windowtexts::SaveAsTitle, list->FeedListName());
    if (name.isEmpty())
        return;
    // Its own name: the list itself is saved.
    if (name == list->FeedListName()) {
        miSaveListClick();
        return;
    }
    writeAsNewList(MakeKeyedListCopy(*list, name));
}

void TfrmFeedListInfo::miNyListeClick()
{
    if (!m_services.models)
        return;
    const QString name = askListName(windowtexts::MaakNieuweVoerlijst, feedtexts::Voederlijst);
    if (name.isEmpty())
        return;
    // A list of the tree of that name (this window's own too) is replaced only after the
    // question, and its window closes with it.
    writeAsNewList(MakeNewKeyedList(name));
}

void TfrmFeedListInfo::miDeleteFeedListClick()
{
    TFeedList *list = OFL();
    auto *node = qobject_cast<XmlFeedListNode *>(m_node);
    ModelRegister *models = m_services.models;
    if (!list || !node || !models || !KeyedListDeletable(*list))
        return;
    if (services().messages().question(feedtexts::BevestigVerwijdering + QLatin1Char(' ') + list->FeedListName(),
                                       false) != UserMessages::Answer::Yes)
        return;
    const QString file = KeyedFeedListFile(services().preferences().FeedsDirectory(), list->FeedListName());
    if (QFileInfo::exists(file) && !QFile::remove(file)) {
        services().messages().error(foundationtexts::Fout + QLatin1Char(' ') + foundationtexts::VerwijderenVan +
                                    QLatin1Char(' ') + file);
        return;
    }
    // The window goes with its list (it closes after this handler).
    CloseWindows(*node);
    models->TakeXmlFeedList(node).reset();
}

}  // namespace havrion
