#pragma once
// The roughage-kind window of the laboratory import: asks which kind of roughage an
// analysed sample is, so that the right template roughage can complete the analysis.

#include <QDialog>
#include <QList>
#include <memory>

#include "foundation/nationaltables.h"
#include "widgets/windowservices.h"

class QButtonGroup;
class QRadioButton;

namespace Ui {
class TfrmFeedSample_XMLFeed;
}

namespace havrion {

class TfrmFeedSample_XMLFeed : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFeedSample_XMLFeed(const WindowServices &services, QWidget *parent = nullptr);
    ~TfrmFeedSample_XMLFeed() override;

    // Set by the caller before the window is shown; heads the caption.
    void setSampleName(const QString &name) { m_sampleName = name; }

    // The chosen item (its position is the roughage kind), -1 when none.
    int ItemIndex() const;
    void SetItemIndex(int index);
    // The roughage kind chosen; tfCategoryMissing when none.
    TTemplateFeedCategory SelectedCategory() const;
    // The text of the chosen item; empty when none.
    QString SelectedText() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Oversett();
    void btnContinueClick();

    std::unique_ptr<Ui::TfrmFeedSample_XMLFeed> ui;
    WindowServices m_services;
    QString m_sampleName;
    QButtonGroup *m_items;
    QList<QRadioButton *> m_buttons;
};

}  // namespace havrion
