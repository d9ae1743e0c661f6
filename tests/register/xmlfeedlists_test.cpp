#include <gtest/gtest.h>

#include <QSignalSpy>
#include <memory>

#include "feeds_xml/feedlist.h"
#include "horses/stall.h"
#include "register/modelregister.h"

namespace havrion {
namespace {

std::unique_ptr<TFeedList> keyedList(const QString &name, bool guaranty = false)
{
    auto list = std::make_unique<TFeedList>();
    list->SetFeedListName(name);
    list->SetIsGuarantyFeedList(guaranty);
    return list;
}

QStringList topTexts(const ModelRegister &reg)
{
    QStringList texts;
    for (const QObject *object : reg.topObjects())
        texts.append(RegisterNodeText(object));
    return texts;
}

// A feed list of the XML model takes its place at the top of the tree as a list of the
// first model does, the leading run being one of XML lists.
TEST(XmlFeedListRegisterTest, AListGoesAfterTheLeadingRunOfItsKindAGuarantyListFirst)
{
    ModelRegister reg;
    auto stall = std::make_unique<TStall>();
    stall->SetstallNavn(QStringLiteral("S1"));
    // Nothing of its kind at the top yet: the list goes last.
    reg.AddStall(std::move(stall));
    reg.AddGlobalFeedlist(keyedList(QStringLiteral("K1")));
    EXPECT_EQ(topTexts(reg), (QStringList{"S1", "K1"}));

    ModelRegister other;
    other.AddGlobalFeedlist(keyedList(QStringLiteral("K1")));
    auto s = std::make_unique<TStall>();
    s->SetstallNavn(QStringLiteral("S1"));
    other.AddStall(std::move(s));
    QSignalSpy added(&other, &ModelRegister::topObjectAdded);
    XmlFeedListNode *k2 = other.AddGlobalFeedlist(keyedList(QStringLiteral("K2")));
    other.AddGlobalFeedlist(keyedList(QStringLiteral("Garantie"), true));
    EXPECT_EQ(topTexts(other), (QStringList{"Garantie", "K1", "K2", "S1"}));
    ASSERT_EQ(added.count(), 2);
    EXPECT_EQ(added.first().at(1).toInt(), 1);
    ASSERT_NE(k2, nullptr);
    EXPECT_EQ(k2->list().FeedListName(), QStringLiteral("K2"));
    EXPECT_EQ(other.XmlFeedLists().size(), 3);

    // The name queries know them; the guaranty list is no list to choose from.
    EXPECT_EQ(other.LeverForlisteNode(QStringLiteral("K2")), k2);
    EXPECT_EQ(other.GetAllFeedListNames(), (QStringList{"Garantie", "K1", "K2"}));
    EXPECT_EQ(other.Navneliste_GlobaleForlister(), (QStringList{"K1", "K2"}));

    // Handed back, it leaves the tree with its list.
    std::unique_ptr<XmlFeedListNode> taken = other.TakeXmlFeedList(k2);
    EXPECT_EQ(taken.get(), k2);
    EXPECT_EQ(topTexts(other), (QStringList{"Garantie", "K1", "S1"}));
    EXPECT_EQ(other.TakeXmlFeedList(k2), nullptr);
    EXPECT_EQ(reg.AddGlobalFeedlist(std::unique_ptr<TFeedList>()), nullptr);

    // Another register takes them over in order.
    ModelRegister third;
    third.TakeOverFrom(other);
    EXPECT_EQ(topTexts(third), (QStringList{"Garantie", "K1", "S1"}));
    EXPECT_TRUE(other.topObjects().isEmpty());
}

}  // namespace
}  // namespace havrion
