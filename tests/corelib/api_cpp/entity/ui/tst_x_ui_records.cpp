// User messages and the user-interface records: defaults, captions and texts.
#include "api_cpp/entity/basics/x_users_message_entity.h"
#include "api_cpp/entity/ui/x_lately_entity.h"
#include "api_cpp/entity/ui/x_str_command_users_entity.h"
#include "api_cpp/entity/ui/x_system_log_entity.h"
#include "api_cpp/entity/ui/x_ui_config_entity.h"
#include "api_cpp/entity/ui/x_users_log_entity.h"
#include <QThread>
#include <QtTest>
#include <memory>

using qav::core::NULL_STRING;
using qav::core::XInfo;
using qav::entity::basics::XUsersMessageEntity;
using namespace qav::entity::ui;

namespace {

// Checks the values that message, log, recent-command, configuration and custom-command records
// take on when built, changed and cloned. Most cases construct a record and compare its getters;
// two of them are fed row by row from the matching _data slot. The message-title case also counts
// what is logged: CollectMessage writes into the list that g_messages points to, and that pointer
// is set only around the call under test.
QStringList* g_messages = nullptr;
// A Qt message handler is a plain function and cannot capture a local list, so the list is reached
// through g_messages. While that pointer is null the text is dropped.
void CollectMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (g_messages)
        g_messages->append(text);
}

// Qt Test runs the private slots as test cases and pairs a slot with the one of the same name plus
// _data, so the two names must change together.
class TestXUiRecords : public QObject
{
    Q_OBJECT
private slots:
    void messageTitles_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("logLines");
        QTest::newRow("system") << 0 << "系统消息" << 0;
        QTest::newRow("private") << 1 << "私信" << 0;
        // A type outside the two known ones gives an empty title and one log line; it is not
        // mapped to a default title.
        QTest::newRow("unknown") << 2 << "" << 1;
    }
    void messageTitles()
    {
        QFETCH(int, type);
        QFETCH(QString, title);
        QFETCH(int, logLines);
        XUsersMessageEntity message(QStringLiteral("t"), QStringLiteral("c"), QStringLiteral("u1"),
                                    QStringLiteral("u2"), type);
        QStringList lines;
        // The pointer has to be set before the handler is installed, otherwise an early message
        // would be lost.
        g_messages = &lines;
        const QtMessageHandler previous = qInstallMessageHandler(CollectMessage);
        const QString text = message.GetMessageTypeTitle();
        // The old handler is put back before the first check. A failing QCOMPARE returns at once,
        // and the handler would then go on writing to a list that has left the stack.
        qInstallMessageHandler(previous);
        g_messages = nullptr;
        QCOMPARE(text, title);
        QCOMPARE(lines.size(), logLines);
        // Guards first(), which must not be called on an empty list. The text is compared by its
        // end, so anything in front of it is left open.
        if (logLines)
            QVERIFY(lines.first().endsWith(QStringLiteral("XUsersMessageEntity::GetMessageTypeTitle不支持的消息类型")));
    }

    void messageDefaultsAndCopy()
    {
        XUsersMessageEntity message;
        QCOMPARE(message.GetMessageType(), 0);
        QCOMPARE(message.GetSendUsersId(), NULL_STRING);
        QCOMPARE(message.GetAcceptUsersId(), NULL_STRING);
        QVERIFY(!message.GetIsRead());
        QCOMPARE(message.GetTableName(), QStringLiteral("tb_users_message"));
        // The enum setter and the int getter share one value: Private is read back as 1 from the
        // copy below.
        message.SetMessageTypeByEnum(qav::core::XUsersMessageType::Private);
        message.SetContent(QStringLiteral("hi"));
        // Set after the type and the content, so that of the three changes only the one to is_read
        // falls under tracking and appears in the update list.
        message.SetEntityState(2);
        message.SetIsRead(true);
        QCOMPARE(message.GetEntityState(), 1);
        QCOMPARE(message.GetUpdatePropertyNameVector(), QVector<QString>{"is_read"});
        // Clone hands over a new object that the caller must delete.
        std::unique_ptr<XUsersMessageEntity> copy(message.Clone());
        QCOMPARE(copy->GetMessageType(), 1);
        QCOMPARE(copy->GetContent(), QStringLiteral("hi"));
        QVERIFY(copy->GetIsRead());
        // The clone keeps the id, so it stands for the same record and not for a new one.
        QCOMPARE(copy->GetId(), message.GetId());
    }

    void logLevelCaptions_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("caption");
        // Levels 0 and 3 share the caption 402, so the caption cannot be turned back into a level.
        QTest::newRow("debug") << 0 << 402;
        QTest::newRow("information") << 1 << 92;
        QTest::newRow("warning") << 2 << 181;
        QTest::newRow("error") << 3 << 402;
    }
    void logLevelCaptions()
    {
        QFETCH(int, level);
        QFETCH(int, caption);
        const XUsersLogEntity entry(QStringLiteral("e1"), QStringLiteral("u1"), QStringLiteral("Li"), level,
                                    QStringLiteral("x"));
        QCOMPARE(entry.GetLevelToContentType(), caption);
    }

    // Log entries carry the moment they were built; names and ids as given.
    void logEntriesAndRecentCommands()
    {
        // Lower bound for the creation times. It must be taken before the entries are built.
        const QDateTime before = QDateTime::currentDateTime();
        XUsersLogEntity entry(QStringLiteral("e1"), QStringLiteral("u1"), QStringLiteral("Li"), 2, QStringLiteral("x"));
        XSystemLogEntity system(QStringLiteral("e1"), 3, QStringLiteral("y"));
        // The upper bound is strict and the clock counts in milliseconds. Without the pause,
        // building and checking could fall into the same millisecond and the comparison would
        // fail.
        QThread::msleep(20);
        QVERIFY(entry.GetCreatetime() >= before && entry.GetCreatetime() < QDateTime::currentDateTime());
        QVERIFY(system.GetCreatetime() >= before && system.GetCreatetime() < QDateTime::currentDateTime());
        QCOMPARE(entry.GetName(), QStringLiteral("Li"));
        // The constructor of the system entry is given no name, unlike the user entry, and nothing
        // is filled in for it.
        QVERIFY(system.GetName().isEmpty());
        entry.SetUsersName(QStringLiteral("Li Lei"));
        std::unique_ptr<XUsersLogEntity> copy(entry.Clone());
        QCOMPARE(copy->GetUsersName(), QStringLiteral("Li Lei"));
        // The level was passed as the plain number 2 and comes back as the enum value, here
        // through the clone.
        QCOMPARE(copy->GetLevelToEnum(), qav::core::XLL_Warning);
        // A default-built record holds NULL_STRING for an absent reference rather than an empty
        // id, so a comparison with an empty string would miss it.
        QCOMPARE(XUsersLogEntity().GetUsersId(), NULL_STRING);
        QCOMPARE(XSystemLogEntity().GetEnterpriseId(), NULL_STRING);

        const XLatelyEntity lately(QStringLiteral("u1"), 3, QStringLiteral("Project A"), QStringLiteral("p1"));
        QCOMPARE(lately.GetName(), QStringLiteral("Project A"));
        QCOMPARE(lately.GetParamId(), QStringLiteral("p1"));
        // The 3 is the second constructor argument, passed through unchanged.
        QCOMPARE(lately.GetCommandTypeByEnum(), 3);
        QCOMPARE(XLatelyEntity().GetParamId(), NULL_STRING);

        const XUiConfigEntity setting;
        QCOMPARE(setting.GetEnterpriseId(), NULL_STRING);
        QCOMPARE(setting.GetUsersId(), NULL_STRING);
        QCOMPARE(setting.GetTableName(), QStringLiteral("tb_ui_config"));
    }

    void customCommandText()
    {
        XStrCommandUsersEntity command(QStringLiteral("u1"), 601, QStringLiteral("kh"));
        QCOMPARE(command.GetEntityName(), 1053);
        QCOMPARE(command.GetEditPrivilegesTypeList(), QList<qav::core::XPT_TYPE>{613});
        QCOMPARE(command.GetCommandTypeToEnum(), 601);
        XInfo info;
        command.ToString(info);
        QVERIFY(info.GetIsFunResult());
        // Only the start and the end of the text are fixed, so what stands between them may change
        // without breaking the case. The second argument prints the whole text on failure.
        QVERIFY2(info.GetInfo().startsWith(QStringLiteral("自定义命令")), qPrintable(info.GetInfo()));
        // The custom text "kh" from the constructor is the last part, in brackets.
        QVERIFY(info.GetInfo().endsWith(QStringLiteral("[自定义=kh]")));
    }
};

} // namespace

// Lets a caller run these cases beside other test classes in one program. The result is that of
// qExec, 0 when no check failed.
int RunXUiRecordsTests(int argc, char** argv)
{
    TestXUiRecords test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_ui_records.moc"
