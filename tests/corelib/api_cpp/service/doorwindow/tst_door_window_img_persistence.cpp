// The stored pictures of door/window instances on a real database (SQLite and the MariaDB test
// server): columns and defaults, the view settings in and out, grouping into tabs, and a tab added
// after a middle tab was deleted staying a tab of its own after a save and reload.
#include "api_cpp/entity/doorwindow/x_door_window_img_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/repository/x_entity_registry.h"
#include "api_cpp/service/doorwindow/x_door_window_img_service.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include "x_test_database.h"
#include "x_test_seed.h"
#include <QtTest>
#include <algorithm>
#include <memory>

using namespace qav::core;
using qav::entity::doorwindow::XDoorWindowImgEntity;
using qav::service::doorwindow::XDoorWindowImgService;

namespace {

QStringList Names(const QList<XDoorWindowImgEntity*>& pictures)
{
    QStringList names;
    for (const XDoorWindowImgEntity* picture : pictures)
        names << picture->GetName();
    return names;
}

QList<QStringList> Names(const QList<QList<XDoorWindowImgEntity*>>& groups)
{
    QList<QStringList> out;
    for (const auto& group : groups)
        out << Names(group);
    return out;
}

class TestDoorWindowImgPersistence : public QObject
{
    Q_OBJECT
public:
    explicit TestDoorWindowImgPersistence(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        // Saving a picture writes its file under the data root: a temporary one here.
        qav::core::XDataRoot::SetPath(root_.path());
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("dwimg"), {QStringLiteral("XDoorWindowImgEntity"), QStringLiteral("XDoorWindowEntity")}, &why),
                 qPrintable(why));
    }
    void cleanupTestCase()
    {
        db_.Close();
        qav::core::XDataRoot::SetPath(QString());
    }

    void columnsDefaultsAndRoundTrip()
    {
        QVERIFY(XEntityRegistry::Create(QStringLiteral("XDoorWindowImgEntity")));
        QCOMPARE(XDoorWindowImgEntity().GetMappingProperties(),
                 (QVector<QString>{"id", "name", "door_window_id", "sort", "show_type", "x_angle", "y_angle",
                                   "is_ortho", "scale", "x_translation", "y_translation", "luminance", "contrast",
                                   "group_index", "group_sort", "width_scale", "height_scale", "symmetric_type",
                                   "img_x", "img_y"}));
        XDoorWindowImgEntity picture(QStringLiteral("dw-1"), QStringLiteral("图0"));
        QCOMPARE(picture.GetGroupIndex(), -1);
        QVERIFY(picture.GetIsOrtho());
        QCOMPARE(picture.GetScale(), 1.0);
        QCOMPARE(picture.GetLuminance(), 0.5);
        QCOMPARE(picture.GetContrast(), 0.5);
        QCOMPARE(picture.GetWidthScale(), 1.0);
        QCOMPARE(picture.GetHeightScale(), 1.0);
        picture.SetXAngle(-90).SetYAngle(12.5).SetImgX(-100).SetImgY(40).SetWidthScale(0.699999988079071);
        picture.SetSymmetricType(2).SetGroupIndex(4).SetGroupSort(3).SetSort(1).SetIsOrtho(false);
        // Its instance is stored: a picture is written only under a stored instance.
        QVERIFY(qav::test::StoreOwnersOf(picture));
        XInfo info;
        QVERIFY2(picture.Save(info), qPrintable(info.GetInfo()));
        std::unique_ptr<XDoorWindowImgEntity> loaded(XDoorWindowImgService::GetService().Get(picture.GetId()));
        QVERIFY(loaded);
        for (const QString& name : picture.GetMappingProperties()) {
            if (name == QLatin1String("createtime")) // stored to the second
                continue;
            QCOMPARE(loaded->property(name.toUtf8().constData()), picture.property(name.toUtf8().constData()));
        }
    }

    void viewSettingsGoBothWays()
    {
        XDoorWindowImgEntity picture(QStringLiteral("dw-1"), QStringLiteral("p"));
        picture.SetShowType(2).SetXAngle(-45).SetYAngle(30).SetIsOrtho(false).SetScale(0.25);
        picture.SetXTranslation(7).SetYTranslation(-8).SetLuminance(0.75).SetContrast(0.1);
        qav::ui::custom::XOpenglParam param;
        picture.GetOpenglParam(&param);
        QCOMPARE(param.showType, 2);
        QCOMPARE(param.xAngle, -45.0);
        QCOMPARE(param.yAngle, 30.0);
        QVERIFY(!param.isOrtho);
        QCOMPARE(param.scale, 0.25);
        QCOMPARE(param.xTranslation, 7.0);
        QCOMPARE(param.yTranslation, -8.0);
        QCOMPARE(param.ambientStrength, 0.75f);
        QCOMPARE(param.contrast, 0.1);
        XDoorWindowImgEntity back(QStringLiteral("dw-1"), QStringLiteral("q"));
        back.SetOpenglParam(&param);
        for (const char* name : {"show_type", "x_angle", "y_angle", "is_ortho", "scale", "x_translation",
                                 "y_translation", "luminance", "contrast"})
            QCOMPARE(back.property(name), picture.property(name));
        picture.GetOpenglParam(nullptr); // nothing happens for a null pointer
        back.SetOpenglParam(nullptr);
        QCOMPARE(back.GetScale(), 0.25);

        // The textures items are owned: a new vector frees the old items (ASan catches a leak or a
        // double free), the same item kept stays alive.
        auto* kept = new qav::ui::custom::XOpenglTexturesItem();
        picture.SetOpenglTexturesItemVector({new qav::ui::custom::XOpenglTexturesItem(), kept});
        picture.SetOpenglTexturesItemVector({kept});
        QCOMPARE(picture.GetOpenglTexturesItemVector().size(), 1);
    }

    // Groups follow the first appearance of their index; pictures keep their input order.
    void arrangeGroupsByIndex()
    {
        std::vector<std::unique_ptr<XDoorWindowImgEntity>> owned;
        QList<XDoorWindowImgEntity*> pictures;
        for (const auto& [name, group] : QList<QPair<QString, int>>{{"a", 2}, {"b", 0}, {"c", 2}, {"d", -1}, {"e", 0}}) {
            owned.emplace_back(new XDoorWindowImgEntity(QStringLiteral("dw"), name));
            owned.back()->SetGroupIndex(group);
            pictures << owned.back().get();
        }
        QCOMPARE(Names(XDoorWindowImgService::GetService().Arrange(pictures)),
                 (QList<QStringList>{{"a", "c"}, {"b", "e"}, {"d"}}));
        QVERIFY(XDoorWindowImgService::GetService().Arrange({}).isEmpty());
        QCOMPARE(XDoorWindowImgService::GetService().GetNextGroupIndex({}), 0);
    }

    // Tabs 0, 1, 2; tab 1 deleted; a new tab gets index 3 (not the tab count 2) and stays apart
    // from tab 2 after saving and loading the instance's pictures again.
    void deleteThenAddKeepsTabsApart()
    {
        const QString dw = QStringLiteral("dw-tabs");
        std::vector<std::unique_ptr<XDoorWindowImgEntity>> owned;
        QList<XDoorWindowImgEntity*> pictures;
        XInfo info;
        for (int group = 0; group < 3; ++group) {
            owned.emplace_back(new XDoorWindowImgEntity(dw, QStringLiteral("图%1").arg(group)));
            owned.back()->SetGroupIndex(group).SetSort(group);
            QVERIFY(qav::test::StoreOwnersOf(*owned.back()));
            QVERIFY2(owned.back()->Save(info), qPrintable(info.GetInfo()));
            pictures << owned.back().get();
        }
        pictures.at(1)->SetEntityDel(); // marked: still counted for the next index
        const int next = XDoorWindowImgService::GetService().GetNextGroupIndex(pictures);
        QCOMPARE(next, 3);
        QVERIFY2(pictures.at(1)->Save(info), qPrintable(info.GetInfo()));
        owned.emplace_back(new XDoorWindowImgEntity(dw, QStringLiteral("图3")));
        owned.back()->SetGroupIndex(next).SetSort(2);
        QVERIFY2(owned.back()->Save(info), qPrintable(info.GetInfo()));

        QList<XDoorWindowImgEntity*> loaded =
            XDoorWindowImgService::GetService().GetAll(QStringLiteral("door_window_id"), QVariant(dw));
        std::sort(loaded.begin(), loaded.end(), [](const XDoorWindowImgEntity* a, const XDoorWindowImgEntity* b) {
            return a->GetGroupIndex() < b->GetGroupIndex();
        });
        const auto groups = XDoorWindowImgService::GetService().Arrange(loaded);
        QCOMPARE(Names(groups), (QList<QStringList>{{"图0"}, {"图2"}, {"图3"}}));
        qDeleteAll(loaded);
    }

private:
    XDataSourceType type_;
    qav::test::XTestDatabase db_;
    QTemporaryDir root_;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int failed = 0;
    {
        TestDoorWindowImgPersistence sqlite(XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestDoorWindowImgPersistence mysql(XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    return failed;
}
#include "tst_door_window_img_persistence.moc"
