// The main window's part of the program start: FormCreate runs the start steps and
// shows what they decide (language box, new-version label, open-source commands, the
// global configuration window).

#include <QAction>
#include <QComboBox>
#include <QToolButton>

#include "feeds/forlistereadahead.h"
#include "feeds/opensourcecontroller.h"
#include "foundation/enproobj.h"
#include "foundation/usermessages.h"
#include "platform/httpclient.h"
#include "register/modelregister.h"
#include "register/programstart.h"
#include "shell/mainwindow.h"
#include "shell/mainwindow_starthooks.h"
#include "ui_mainwindow.h"
#include "widgets/clicklabel.h"
#include "windows/settings/frmglobalconfig.h"

namespace havrion {

Tmainform::~Tmainform() = default;

bool Tmainform::FormCreate()
{
    m_openSourceController = std::make_unique<TOpenSourceController>();
    m_hooks = std::make_unique<StartHooks>(*this);
    m_start = std::make_unique<ProgramStart>(*m_hooks, m_services.messages(), Vendrelhttp(), *m_openSourceController);
    if (!m_start->Run())
        return false;
    Oversett();
    SetGuarantyFeedListName();
    return true;
}

void Tmainform::InitializeOpenSourceHandling()
{
    if (m_start)
        m_start->InitializeOpenSourceHandling();
}

void Tmainform::SetGuarantyFeedListName()
{
    if (m_start)
        m_start->SetGuarantyFeedListName();
}

void Tmainform::SetOpenSourceForListeNavn()
{
    if (m_start)
        m_start->SetOpenSourceForListeNavn();
}

TfrmGlobalConfig &Tmainform::globalConfigWindow()
{
    if (!m_globalConfig)
        m_globalConfig = new TfrmGlobalConfig(m_services, this);
    return *m_globalConfig;
}

}  // namespace havrion
