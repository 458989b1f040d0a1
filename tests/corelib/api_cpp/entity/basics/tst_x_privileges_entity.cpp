// Privilege tables filled at load, and the privilege row that looks its type up in them.
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include <QtTest>
#include <memory>

using qav::core::XCommandType;
using qav::core::XPrivileges;
using qav::core::XPT_TYPE;
using qav::entity::basics::XPrivilegesEntity;

namespace {

// Read while this executable is being loaded, before main and before anything calls an initialiser.
const int kListSizeAtLoad = XPrivilegesEntity::PRIVILEGES_ALL_LIST.size();
// C++ fixes no order between the static initialisers of separate source files in one binary. A
// table filled later than this line would be read here as empty, and tablesAreCompleteAtLoad()
// would see 0 instead of 73.
const int kMapSizeAtLoad = XPrivilegesEntity::PRIVILEGES_AND_COMMAND_TYPE_MAP.size();

// The privileges that list the command type, in ascending order.
QList<XPT_TYPE> KeysListing(const QMap<XPT_TYPE, QList<XCommandType>>& map, XCommandType command)
{
    // QMap iterates in key order, so the result is sorted without further work and can be compared
    // with a literal list.
    QList<XPT_TYPE> keys;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.value().contains(command))
            keys << it.key();
    }
    return keys;
}

// A Qt message handler is a plain function without a context argument, so the list that collects
// the messages has to be reached through a global. Null means that nobody is collecting.
QStringList* g_messages = nullptr;
// While installed, it replaces the normal output: messages go to the list, or are dropped when
// there is none.
void CollectMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (g_messages)
        g_messages->append(text);
}

class TestXPrivilegesEntity : public QObject
{
    Q_OBJECT
private slots:
    void tablesAreCompleteAtLoad()
    {
        QCOMPARE(kListSizeAtLoad, 97);
        QCOMPARE(kMapSizeAtLoad, 73);
        const QList<XPrivileges> fresh = XPrivilegesEntity::INIT_PRIVILEGES_ALL_LIST();
        QCOMPARE(XPrivilegesEntity::PRIVILEGES_ALL_LIST.size(), fresh.size());
        // The types are compared position by position, so a reordered list fails even when its
        // size is right.
        for (int i = 0; i < fresh.size(); ++i)
            QCOMPARE(XPrivilegesEntity::PRIVILEGES_ALL_LIST.at(i).type, fresh.at(i).type);
        QCOMPARE(XPrivilegesEntity::PRIVILEGES_AND_COMMAND_TYPE_MAP,
                 XPrivilegesEntity::INIT_PRIVILEGES_AND_COMMAND_TYPE_MAP());
    }

    // The position is the place in the whole list and the index the place given within a group,
    // while type is an independent number: position 28 holds type 208 with index 7 in group 2.
    void catalogue_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("isParam");
        QTest::addColumn<int>("groupCaption");
        QTest::addColumn<int>("caption");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("index");
        // The first entry stands before the numbered groups with group -1. That is why type 13
        // below, at position 13, has index 12 in group 0.
        QTest::newRow("first") << 0 << 0 << false << 495 << 406 << -1 << 0;
        QTest::newRow("project") << 13 << 13 << false << 496 << 454 << 0 << 12;
        QTest::newRow("batch plan") << 28 << 208 << false << 499 << 1337 << 2 << 7;
        QTest::newRow("window type") << 33 << 305 << false << 174 << 1034 << 3 << 4;
        QTest::newRow("inquiry") << 65 << 800 << false << 1084 << 1448 << 8 << 0;
        QTest::newRow("shared index") << 71 << 833 << false << 1084 << 1459 << 8 << 5;
        QTest::newRow("audit without parameters") << 89 << 812 << false << 1450 << 1126 << 9 << 3;
        QTest::newRow("audit with parameters") << 93 << 828 << true << 1450 << 1453 << 9 << 7;
        QTest::newRow("last") << 96 << 832 << false << 1454 << 1457 << 10 << 2;
    }
    void catalogue()
    {
        QFETCH(int, position);
        QFETCH(int, type);
        QFETCH(bool, isParam);
        QFETCH(int, groupCaption);
        QFETCH(int, caption);
        QFETCH(int, group);
        QFETCH(int, index);
        const XPrivileges entry = XPrivilegesEntity::INIT_PRIVILEGES_ALL_LIST().at(position);
        QCOMPARE(entry.type, type);
        QCOMPARE(entry.isParam, isParam);
        QCOMPARE(entry.groupTitle, groupCaption);
        QCOMPARE(entry.title, caption);
        QCOMPARE(entry.group, group);
        QCOMPARE(entry.index, index);
    }

    // Types unique, groups in ascending order, every group one caption, parameters only on approvals.
    void catalogueIsConsistent()
    {
        const QList<XPrivileges> list = XPrivilegesEntity::INIT_PRIVILEGES_ALL_LIST();
        QSet<XPT_TYPE> types;
        QMap<int, int> groupCaptions;
        QList<XPT_TYPE> withParams;
        for (int i = 0; i < list.size(); ++i) {
            const XPrivileges& entry = list.at(i);
            QVERIFY2(!types.contains(entry.type), qPrintable(QString::number(entry.type)));
            types.insert(entry.type);
            // The default value makes the first entry of a group compare with its own caption.
            // Later entries compare with the caption stored by the insert below.
            QCOMPARE(groupCaptions.value(entry.group, entry.groupTitle), entry.groupTitle);
            groupCaptions.insert(entry.group, entry.groupTitle);
            if (i > 0)
                QVERIFY(list.at(i - 1).group <= entry.group);
            if (entry.isParam)
                withParams << entry.type;
        }
        // The order is that of the catalogue, not of the numbers: 826 comes before 823. Type 812
        // is absent because it takes no parameters.
        QCOMPARE(withParams, (QList<XPT_TYPE>{809, 810, 811, 826, 823, 824, 828}));
        // Numbers that look like part of the sequence but have no entry. unknownTypes() uses 807
        // as its unknown built-in type, so adding it to the catalogue would break that test.
        for (XPT_TYPE missing : {807, 813, 827})
            QVERIFY(!types.contains(missing));
    }

    void commandMap()
    {
        const auto map = XPrivilegesEntity::INIT_PRIVILEGES_AND_COMMAND_TYPE_MAP();
        QCOMPARE(map.size(), 73);
        QCOMPARE(map.value(205), (QList<XCommandType>{205, 215}));
        QCOMPARE(map.value(1), (QList<XCommandType>{1, 2}));
        // The order of the commands counts too; this list is not sorted.
        QCOMPARE(map.value(208), (QList<XCommandType>{217, 105, 106}));
        QCOMPARE(map.value(619), (QList<XCommandType>{10033}));
        QCOMPARE(map.value(830), (QList<XCommandType>{838, 837}));
        // A privilege may have no entry at all, and a command such as 211 may be listed under no
        // privilege.
        QVERIFY(!map.contains(203));
        QVERIFY(KeysListing(map, 211).isEmpty());
        // A command can belong to several privileges, here to seven, so the way back from a
        // command gives a list and not a single type.
        QCOMPARE(KeysListing(map, 803), (QList<XPT_TYPE>{809, 810, 811, 812, 823, 824, 826}));
        QCOMPARE(KeysListing(map, 105), (QList<XPT_TYPE>{105, 208}));
        QCOMPARE(KeysListing(map, 106), (QList<XPT_TYPE>{105, 208}));
        QCOMPARE(KeysListing(map, 327), (QList<XPT_TYPE>{617, 618}));
        // Every key is a privilege of the catalogue.
        QSet<XPT_TYPE> types;
        for (const XPrivileges& entry : XPrivilegesEntity::INIT_PRIVILEGES_ALL_LIST())
            types.insert(entry.type);
        // Only this direction holds. With 97 unique types and 73 keys, 24 privileges have no
        // command list.
        for (XPT_TYPE key : map.keys())
            QVERIFY2(types.contains(key), qPrintable(QString::number(key)));
    }

    void rowLooksUpItsType()
    {
        XPrivilegesEntity row(704);
        QCOMPARE(row.GetPrivilegesType(), 704);
        // The type is also readable as a Qt property, under the same name that the mapping list
        // contains.
        QCOMPARE(row.property("privileges_type").toInt(), 704);
        QCOMPARE(row.GetPrivilegesStruct().title, 106);
        QCOMPARE(row.GetPrivilegesStruct().group, 7);
        QCOMPARE(row.GetPrivilegesStruct().index, 3);
        QCOMPARE(row.GetEntityState(), 0);
        QVERIFY(row.GetUsersOrRole());
        QVERIFY(row.GetMappingProperties().contains(QStringLiteral("privileges_type")));

        // Set to false so that the check on the copy means something: Clone() carries the type
        // over, but the copy starts with this flag true again.
        row.SetUsersOrRole(false);
        std::unique_ptr<XPrivilegesEntity> copy(row.Clone());
        QCOMPARE(copy->GetPrivilegesType(), 704);
        QCOMPARE(copy->GetPrivilegesStruct().title, 106);
        QVERIFY(copy->GetUsersOrRole());
    }

    // An unknown built-in type keeps the previous entry and is logged; an unknown plug-in type is not.
    void unknownTypes()
    {
        // Starts from a known type, so that an entry left unchanged by the failed lookups can be
        // recognised.
        XPrivilegesEntity row(704);
        QStringList messages;
        g_messages = &messages;
        // From here to the restoring call there must be no check. A failing one would return early
        // and leave the handler installed with the global pointing to a dead local list.
        const QtMessageHandler previous = qInstallMessageHandler(CollectMessage);
        row.SetPrivilegesType(807);
        // A copy taken between the two calls separates their messages. One message here and still
        // one at the end means that the second call logged nothing.
        const QStringList afterBuiltIn = messages;
        row.SetPrivilegesTypeToEnum(10000005);
        qInstallMessageHandler(previous);
        g_messages = nullptr;

        // The new number is stored even though no entry was found, so the type and the structure
        // can differ: 10000005 against 704.
        QCOMPARE(row.GetPrivilegesType(), 10000005);
        QCOMPARE(row.GetPrivilegesStruct().type, 704);
        QCOMPARE(afterBuiltIn.size(), 1);
        // Only the end is compared, which leaves room for a prefix before the text.
        QVERIFY2(afterBuiltIn.first().endsWith(QStringLiteral("未设置权限类型 807")), qPrintable(afterBuiltIn.first()));
        QCOMPARE(messages.size(), 1);
    }
};

} // namespace

// The test class is local to this source file, so this function is the way to run it from
// elsewhere; it returns the number of failures.
int RunXPrivilegesEntityTests(int argc, char** argv)
{
    TestXPrivilegesEntity test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_privileges_entity.moc"
