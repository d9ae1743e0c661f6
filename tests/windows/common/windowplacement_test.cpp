#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cstdlib>

#include "widgets/windowplacement.h"

namespace havrion {
namespace {

QRect screenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Centres agree to the pixel a halving rounds away.
void expectCentredOn(const QRect &frame, const QPoint &centre)
{
    EXPECT_LE(std::abs(frame.center().x() - centre.x()), 1) << frame.center().x() << " " << centre.x();
    EXPECT_LE(std::abs(frame.center().y() - centre.y()), 1) << frame.center().y() << " " << centre.y();
}

struct Size {
    const char *name;
    int width;
    int height;
};

class CentredOnScreen : public ::testing::TestWithParam<Size> {};

TEST_P(CentredOnScreen, BeforeAndAfterShowing)
{
    QWidget window;
    window.resize(GetParam().width, GetParam().height);
    window.move(3, 7);
    CentreOnScreen(&window);
    expectCentredOn(window.frameGeometry(), screenArea().center());
    window.show();
    window.move(0, 0);
    CentreOnScreen(&window);
    expectCentredOn(window.frameGeometry(), screenArea().center());
}

INSTANTIATE_TEST_SUITE_P(WindowPlacement, CentredOnScreen,
                         ::testing::Values(Size{"Small", 300, 200}, Size{"OddSized", 301, 199},
                                           Size{"WideAndFlat", 780, 120}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(WindowPlacement, AWindowLargerThanTheScreenKeepsItsCornerOnIt)
{
    const QRect area = screenArea();
    QWidget window;
    window.resize(area.width() + 200, area.height() + 100);
    window.move(-50, -40);
    CentreOnScreen(&window);
    EXPECT_EQ(window.frameGeometry().topLeft(), area.topLeft());
}

TEST(WindowPlacement, ADialogStandsInTheMiddleOfItsOwner)
{
    QWidget owner;
    owner.setGeometry(40, 30, 500, 400);
    owner.show();
    QWidget child(&owner, Qt::Dialog);
    child.resize(200, 100);
    CentreOnOwner(&child, &owner);
    expectCentredOn(child.frameGeometry(), owner.frameGeometry().center());
    // A control of the owner stands for its window.
    QWidget *inner = new QWidget(&owner);
    child.move(0, 0);
    CentreOnOwner(&child, inner);
    expectCentredOn(child.frameGeometry(), owner.frameGeometry().center());
}

TEST(WindowPlacement, WithoutAShownOwnerTheScreenCounts)
{
    QWidget hidden;
    hidden.setGeometry(0, 0, 200, 150);
    QWidget child;
    child.resize(120, 80);
    CentreOnOwner(&child, &hidden);
    expectCentredOn(child.frameGeometry(), screenArea().center());
    child.move(0, 0);
    CentreOnOwner(&child, nullptr);
    expectCentredOn(child.frameGeometry(), screenArea().center());
}

}  // namespace
}  // namespace havrion
