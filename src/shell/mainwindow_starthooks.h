#pragma once
// What the program start asks of the main window (inside the shell only).

#include <QAction>
#include <QComboBox>
#include <optional>

#include "register/programstart.h"
#include "shell/mainwindow.h"
#include "ui_mainwindow.h"
#include "widgets/clicklabel.h"
#include "windows/settings/frmglobalconfig.h"

namespace havrion {

class Tmainform::StartHooks final : public StartWindow {
public:
    explicit StartHooks(Tmainform &w) : m_w(w) {}

    std::optional<GlobalConfigChoice> ShowGlobalConfig(const TEnProList &list, bool disableFeedUpdates) override
    {
        TfrmGlobalConfig &config = m_w.globalConfigWindow();
        config.hideFeedServer();
        if (!config.ShowGlobalConfig(list, disableFeedUpdates))
            return std::nullopt;
        return config.choice();
    }
    void FillLanguageBox(const QStringList &entries, int selected) override
    {
        m_w.m_language->clear();
        m_w.m_language->addItems(entries);
        m_w.m_language->setCurrentIndex(selected);
    }
    void SetNewVersionLabel(const QString &caption, bool visible) override
    {
        m_w.ui->lblGetNewVersion->setText(caption);
        m_w.ui->lblGetNewVersion->setVisible(visible);
    }
    void SetOpenSourceButtons(bool visible, bool downloadEnabled) override
    {
        m_w.ui->actOpenSource->setVisible(visible);
        m_w.m_openSourceDownloadAllowed = visible && downloadEnabled;
        // The download command itself enables the item from that flag once it is wired.
    }

private:
    Tmainform &m_w;
};

}  // namespace havrion
