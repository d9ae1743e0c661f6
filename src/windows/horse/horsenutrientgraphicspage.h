#pragma once
// The nutrient graphics of the horse window (pcNutrientGraph): the diet help (the ration's
// nutrient list; a double-click shows that nutrient's help page), the ration graphic and
// the contribution graphic, each picture with print, copy, save and mail. The pictures
// and pages are the core's (horses/nutrientgraphics.h); the page reads the horse through
// its source (horses/horsepagesources.h). A horse whose model computes no requirement
// gets the contribution graphic only: the ration graphic says it is not available and
// the nutrient list is disabled.

#include <QImage>
#include <QTabWidget>
#include <memory>

#include "horses/horsepagesources.h"
#include "widgets/windowservices.h"

class QPrinter;

namespace Ui {
class HorseNutrientGraphicsPage;
}

namespace havrion {

class ReportStorePrompts;

class THorseNutrientGraphicsPage : public QTabWidget {
    Q_OBJECT
public:
    explicit THorseNutrientGraphicsPage(std::unique_ptr<NutrientGraphicsSource> source, const WindowServices &services,
                                        QWidget *parent = nullptr);
    ~THorseNutrientGraphicsPage() override;

    void setShopMode(bool shop) { m_shop = shop; }
    // The page entry: requirement and result are current; draws both pictures, runs the
    // diet-help tab's show step and hides the help panel.
    void enterPage();
    // Both pictures from the horse's current requirement and result.
    void DrawNutrientGraphics();
    // The diet-help tab's show step: the list of ration nutrients.
    void tsDiethelpShow();
    // The diet help of a row of the nutrient list (rows 0 to 22).
    void vlbNutrientsDblClick(int row);
    void btnAndrestofferClick();
    // btnGrafikk: the pictures redrawn, the ration graphic shown.
    void showRationGraphic();
    // The diet-help tab with the row's help (the ration page's double-click).
    void showDietHelp(int row);

    // Picture outputs; contribution: the contribution picture, else the ration graphic.
    bool printPictures(QPrinter *printer, bool askUser);
    void copyPicture(bool contribution);
    // Asks for the file (in the horse's folder) and writes the picture as JPEG; the path
    // written, empty when cancelled or failed.
    QString savePicture(bool contribution);
    // Writes the picture into the temp folder and hands it to the mail; the path written.
    QString mailPicture(bool contribution);

    // The pictures as the graphic tabs show them (drawn now when they are not yet).
    const QImage &supplyPicture();
    const QImage &contributionPicture();

private:
    void showHelpPage(const QString &html);
    bool helpFileFound(QStringList &lines) const;

    std::unique_ptr<NutrientGraphicsSource> m_source;
    std::unique_ptr<Ui::HorseNutrientGraphicsPage> ui;
    QImage m_supply;        // BitMap1
    QImage m_contribution;  // BitMap2
    bool m_shop = false;
    bool m_drawing = false;
    // The pictures are not drawn for the values of the last entry: the page was entered on
    // a tab that shows neither, they are drawn when one is shown or asked for.
    bool m_picturesStale = false;
    void ensurePictures();
    WindowServices m_services;
};

}  // namespace havrion
