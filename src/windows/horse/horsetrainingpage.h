#pragma once
// The training page of the horse window (tsTrening): the training amount on a track bar
// with its scale, the energy the horse needs against what the ration gives, the warning
// for a mare late in pregnancy, and the exercise program whose sessions set the training
// amount. The feed table with the energy picture (HorseTrainingFeeds) sits in the page
// between the two. The figures and texts come from horses/trainingrules.h; the page reads
// and writes the horse only through a TrainingSource, so the horse window of either model
// generation shows it.

#include <QWidget>
#include <memory>

#include "widgets/windowservices.h"

namespace Ui {
class HorseTrainingPage;
}

namespace havrion {

class TrainingSource;

class HorseTrainingPage : public QWidget {
    Q_OBJECT
public:
    explicit HorseTrainingPage(std::unique_ptr<TrainingSource> horse, const WindowServices &services,
                               QWidget *parent = nullptr);
    ~HorseTrainingPage() override;

    // Puts the feed table of the page into its place.
    void setFeedTable(QWidget *table);
    // The track bar (TreningsMengde x 100); setting it from the horse runs no step.
    int position() const;
    void setPosition(int position);
    // The program list from the horse's sessions.
    void fillSessions();
    // The energy labels and the pregnancy warning.
    void ShowTrainingEnergy();

signals:
    // The training amount changed on the page: the window copies its controls into the
    // horse and refreshes the energy labels and picture.
    void trainingAmountChanged();

private:
    void tbTreningsMengdeChange(int position);
    void btnAddSessionClick();
    void btnDeleteSessionClick();
    void btnClearProgramClick();
    void ApplyExerciseToTrainingAmount();
    void showTotalEnergy();

    std::unique_ptr<Ui::HorseTrainingPage> ui;
    std::unique_ptr<TrainingSource> m_horse;
    WindowServices m_services;
};

}  // namespace havrion
