// The program's resource tree: every path resolves, pictures load and differ, each path is packed
// once, both Chinese catalogues translate, and the pinyin-initial table beside QavApp reads.
#include "resources/x_app_resources.h"

#include "api_cpp/ui/widget/x_mult_combo_box.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// The tree as the program's code and the core library address it: folder and file names.
const QVector<QPair<QString, QStringList>> kTree = {
    {"qm", {
        "qt_zh_CN.qm", "widgets.qm"}},
    {"shaders", {
        "entityFragment.glsl", "entityVertex.glsl", "staticFragment.glsl", "staticVertex.glsl",
        "texFragment.glsl", "texVertex.glsl"}},
    {"img", {
        "CustomDashLine.png", "DashDotDotLine.png", "DashDotLine.png", "DashLine.png", "defImage.png",
        "DotLine.png", "mult_1.png", "mult_2.png", "notImage.png", "placeholder.png",
        "popUpScrollbarList.png", "ProjectConfig.png", "sealantCount.png", "smallLogo_512.png",
        "SolidLine.png", "transverseLogo2.png", "welcome.png"}},
    {"img/fileType", {
        "aviFileType.png", "bmpFileType.png", "cabFileType.png", "docFileType.png", "docxFileType.png",
        "dwgFileType.png", "gifFileType.png", "jpgFileType.png", "mp3FileType.png", "mp4FileType.png",
        "pngFileType.png", "pptxFileType.png", "rarFileType.png", "txtFileType.png",
        "unknownFileType.png", "wavFileType.png", "wmaFileType.png", "xlsFileType.png",
        "xlsxFileType.png", "zipFileType.png"}},
    {"createWindowType", {
        "Contrast.png", "DrawArc.png", "DrawCircular.png", "DrawCircularSquare.png",
        "DrawCircularWt.png", "DrawDelPost.png", "DrawDynamicParallel.png", "DrawFanHSep.png",
        "DrawFanVSep.png", "DrawGiveUp.png", "DrawHorizontalPost.png", "DrawLeftInner.png",
        "DrawLeftOutOpen.png", "DrawLine.png", "DrawLowerLeftInner.png", "DrawLowerLeftOuter.png",
        "DrawLowerRightInner.png", "DrawLowerRightOuter.png", "DrawOcclusion.png",
        "DrawParallelFront.png", "DrawPerspective.png", "DrawPoint.png", "DrawPolygon.png",
        "DrawPushPullThree.png", "DrawQuadrant.png", "DrawRect.png", "DrawRedo.png",
        "DrawRightInner.png", "DrawRightTriangle.png", "DrawRotate.png", "DrawScale.png",
        "DrawSemicircle.png", "DrawSemicircleWt.png", "DrawSubWindowType.png",
        "DrawSubWindowTypeMove.png", "DrawTagAlign.png", "DrawTagAngle.png", "DrawTagArcLength.png",
        "DrawTagDiam.png", "DrawTagLine.png", "DrawTagRadius.png", "DrawTopLeft.png",
        "DrawTopLeftP.png", "DrawTopRight.png", "DrawTopRightP.png", "DrawTrapezoid.png",
        "DrawTriangle.png", "DrawUpperLeftInner.png", "DrawUpperLeftOuter.png",
        "DrawUpperRightInner.png", "DrawUpperRightOuter.png", "DrawVerticalPost.png",
        "flatOpeningFan.png", "FlatOpeningFanMaterial.png", "GenerateAnimationVideo.png", "kettle.png",
        "Luminance.png", "PolylineFrame.png", "pushPullFan.png", "PushPullFanMaterial.png",
        "refresh.png", "RefreshFunction.png", "ShowPelName.png", "SideView.png", "VerticalView.png",
        "WTSectionPreview.png", "wtSelect256_256.png"}},
    {"cursor", {
        "DelPostCursor.png", "DynamicRotationCursor.png"}},
    {"jxc", {
        "accountingCost.png", "advance.png", "advanceTag.png", "applyCost.png", "applyCostTab.png",
        "collection.png", "examine.png", "examineTab.png", "inStorage.png", "InventoryAnalysis.png",
        "jxcOrder.png", "Keyboard.png", "outStorage.png", "pettyCash.png", "settlement.png",
        "settlementTab.png", "truck.png", "truckTab.png", "warehouse.png", "writeOff.png",
        "writeOffTab.png"}},
    {"material", {
        "DxfImport.png", "interruptPoint.png", "LeverHandle.png", "ReverseOrder.png",
        "SemicircleLock.png"}},
    {"menubar", {
        "about.png", "bug.png", "exit.png", "help.png", "jyz.png", "jyz256_256.png",
        "LocalBaseDataInit.png", "lockView.png", "ltb.png", "ltb120_120.png", "ltb256_256.png",
        "Message.png", "my.png", "my_red.png", "nav.png", "property.png", "save.png", "saveAll.png",
        "server.png", "ShoppingCart.png", "SwitchUsers.png", "view.png", "viewRefresh256_256.png",
        "welcome_sm.png", "xcb.png", "xcb120_120.png", "xcb256_256.png"}},
    {"nav", {
        "batch.png", "doorWindow.png", "engineering.png", "materialPlan.png", "processDraw.png",
        "project.png", "year.png"}},
    {"option", {
        "OptionEnvironment.png", "OptionPrinting.png", "OptionView.png"}},
    {"paging", {
        "bottomPage.png", "firstPage.png", "lastPage.png", "nextGroup.png", "nextPage.png",
        "numPerPage.png", "prevGroup.png", "prevPage.png", "toPage.png", "topPage.png"}},
    {"propertyImage", {
        "BaseTangentMiddle.png", "beginAndEndAdjacent.png", "PropertyImageCta.png",
        "PropertyImageVta.png"}},
    {"resourceManager", {
        "Cost.png", "CurrencyParam.png", "CustomerManager.png", "DoorWindowBrand.png",
        "DoorWindowTable.png", "Fold.png", "Folder.png", "Material.png", "MaterialBrand.png",
        "MaterialType.png", "NewBatch.png", "NewDoorWindow.png", "NewEngineering.png",
        "NewProcessDraw.png", "NewProject.png", "Open.png", "SemiFinishedTypeManager.png",
        "SeriesManager.png", "WindowType.png", "WindowTypeClassify.png", "WindowTypeDraw.png"}},
    {"tools", {
        "Command.png", "DateSelect256_256.png", "DateTimeSelect256_256.png", "GeometricCalculator.png",
        "Log.png", "Optimize.png", "Options.png", "Recycler.png", "Role.png", "SealantCountImg.png",
        "SlabOptimize.png", "User.png"}},
    {"view/doorWindow", {
        "DoorWindowAddView.png", "DoorWindowDelView.png", "DoorWindowViewAddImage.png",
        "DoorWindowViewZJST.png"}},
    {"windowTypeEdit", {
        "cancelSelect.png", "CrossSign.png", "DrawFrameMaterial.png", "DrawGlueMaterial.png",
        "DrawHorizontalPostMaterial.png", "DrawLineMaterial.png", "DrawPartsMaterial.png",
        "DrawPolylineBreak.png", "DrawSlabMaterial.png", "DrawVerticalPostMaterial.png", "ImgSep.png",
        "ImgTwoSeparate.png", "PolylineToSlab.png", "PolylineToWt.png", "translationStart.png",
        "translationWait.png"}},
};

// Flattens kTree in its own order, giving paths without the leading ":/": folder "img/fileType"
// and file "aviFileType.png" become "img/fileType/aviFileType.png". Callers put ":/" in front to
// open a resource, or compare the bare form with what PackedPaths returns.
QStringList AllPaths()
{
    QStringList paths;
    for (const auto& folder : kTree) {
        for (const QString& file : folder.second)
            paths << folder.first + QLatin1Char('/') + file;
    }
    return paths;
}

// The resource paths that one .qrc file packs (prefix + alias or file name).
QStringList PackedPaths(const QString& qrcFile)
{
    QFile file(qrcFile);
    // An unreadable file yields one marker entry, which matches no path of the tree, so the cause
    // travels in the result instead of looking like an empty .qrc.
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<unreadable %1>").arg(qrcFile)};
    QStringList paths;
    // Holds the prefix of the latest qresource element, and applies to every file element until
    // the next one starts.
    QString prefix;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("qresource")) {
            prefix = xml.attributes().value(QLatin1String("prefix")).toString();
        } else if (xml.name() == QLatin1String("file")) {
            // The alias is read before the element's text, because readElementText moves the
            // reader on to the end tag, where the attributes are no longer available.
            const QString alias = xml.attributes().value(QLatin1String("alias")).toString();
            const QString name = xml.readElementText();
            QString path = prefix + QLatin1Char('/') + (alias.isEmpty() ? name : alias);
            // Prefix "/" and name "img/welcome.png" first give "//img/welcome.png"; runs of
            // slashes shrink to one and mid(1) drops the leading one, leaving "img/welcome.png" as
            // in AllPaths. One character is dropped in every case, so this relies on a prefix that
            // is empty or starts with a slash.
            paths << path.replace(QRegularExpression(QStringLiteral("/+")), QStringLiteral("/")).mid(1);
        }
    }
    return paths;
}

// Reads the pinyin-initial table as the program does: items split at ":", each "initials#char",
// initials one letter or several joined by ",".
QHash<QChar, QList<QChar>> ReadPinyinTable(const QString& text)
{
    // The text "m#门:z,c#重" gives 门 the list [m] and 重 the list [z, c]. The order of the letters is
    // kept, and pinyinTable depends on it.
    QHash<QChar, QList<QChar>> map;
    for (const QString& item : text.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(QLatin1Char('#'), Qt::SkipEmptyParts);
        // An item that lacks either side of "#" splits into fewer than two parts and is passed
        // over without an error. The strict check of the format is made in pinyinTable, before
        // this function is called.
        if (parts.size() != 2)
            continue;
        QList<QChar> initials;
        for (const QString& piece : parts[0].split(QLatin1Char(','), Qt::SkipEmptyParts))
            initials << piece.at(0);
        // The key is a single UTF-16 unit, and an item for a character already present replaces
        // the earlier list.
        map.insert(parts[1].at(0), initials);
    }
    return map;
}

} // namespace

// Holds the packed resources against kTree, which is the one list of expected paths: the tests for
// presence, pictures and packing all take their paths from it through AllPaths. A file added to or
// removed from the resources therefore needs the same change in kTree, and in the counts written
// in the tests. The catalogue tests also read the translation source from the source tree, and the
// pinyin test reads a plain file on disk.
class TestAppResources : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this first, and a failure here keeps the other tests from running, so missing
    // resources show up once and not as hundreds of failed rows.
    void initTestCase()
    {
        // Linking the registration function brings in the packed tree, which registers itself
        // before main; the call then changes nothing, also when repeated.
        QVERIFY(QFile::exists(QStringLiteral(":/img/welcome.png")));
        qav::InitAppResources();
        qav::InitAppResources();
        QVERIFY(QFile::exists(QStringLiteral(":/qm/widgets.qm")));
    }

    void treeHasItsFoldersAndFiles()
    {
        QCOMPARE(kTree.size(), 17);
        const QStringList paths = AllPaths();
        QCOMPARE(paths.size(), 244);
        // The set drops repeats, so an equal size proves that kTree lists no path twice.
        QCOMPARE(QSet<QString>(paths.begin(), paths.end()).size(), 244);
        // Nothing else sits in those folders: the tree is exactly the listed files.
        int files = 0;
        for (const auto& folder : kTree) {
            QDir dir(QStringLiteral(":/") + folder.first);
            // The listing does not descend, so the files of "img/fileType" are not counted again
            // under "img".
            for (const QString& name : dir.entryList(QDir::Files)) {
                ++files;
                QVERIFY2(folder.second.contains(name), qPrintable(folder.first + "/" + name));
            }
        }
        // Each file found was in the list, and a folder holds a name only once. With 244 listed
        // paths, finding 244 files therefore also proves that none of the listed ones is missing.
        QCOMPARE(files, 244);
    }

    // One row for each path, named after it, so a failure points at its file and the remaining
    // paths are still tested.
    void pathResolves_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString& path : AllPaths())
            QTest::newRow(qPrintable(path)) << path;
    }
    void pathResolves()
    {
        QFETCH(QString, path);
        QFile file(QStringLiteral(":/") + path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        // A file can be packed and open without trouble yet be empty, which the check on open
        // alone would let through.
        QVERIFY(file.size() > 0);
    }

    // The core library's widgets draw with the program's pictures: the multi-choice box ticks its
    // entries with the program's two check pictures.
    void coreWidgetUsesProgramPictures()
    {
        qav::ui::custom::XMultComboBox box;
        // The third argument is the check state: the ticked entry is expected to show mult_1.png
        // and the unticked one mult_2.png.
        box.AppendItem(QStringLiteral("铝材"), 1, true);
        box.AppendItem(QStringLiteral("玻璃"), 2, false);
        // Both sides go through a pixmap, which stores the picture premultiplied.
        const auto drawn = [](const QIcon& icon) {
            return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
        };
        QCOMPARE(drawn(box.itemIcon(0)), drawn(QIcon(QStringLiteral(":/img/mult_1.png"))));
        QCOMPARE(drawn(box.itemIcon(1)), drawn(QIcon(QStringLiteral(":/img/mult_2.png"))));
        // Guards the two comparisons above: if no picture loaded at all, the empty images would
        // equal each other and both would pass.
        QVERIFY(drawn(box.itemIcon(0)) != drawn(box.itemIcon(1)));
    }

    void pictureLoads_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString& path : AllPaths()) {
            // Leaves out the two catalogues and the six shaders, which are not pictures.
            if (path.endsWith(QLatin1String(".png")))
                QTest::newRow(qPrintable(path)) << path;
        }
    }
    void pictureLoads()
    {
        QFETCH(QString, path);
        const QImage image(QStringLiteral(":/") + path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        // A size in the name ("jyz256_256", "smallLogo_512") is the picture's size.
        const QRegularExpressionMatch sized =
            QRegularExpression(QStringLiteral("(\\d+)(?:_(\\d+))?\\.png$")).match(path);
        // The limit of 100 keeps serial numbers from being taken for sizes: "mult_1.png" captures
        // 1 and is skipped, while "jyz256_256.png" captures 256 and 256. Digits elsewhere, as in
        // "mp3FileType.png", do not match because the pattern needs them right before ".png".
        if (sized.hasMatch() && sized.captured(1).toInt() >= 100) {
            const int width = sized.captured(1).toInt();
            // A single number stands for both sides, so "smallLogo_512.png" must be 512 by 512.
            const int height = sized.captured(2).isEmpty() ? width : sized.captured(2).toInt();
            QCOMPARE(image.size(), QSize(width, height));
        }
        // Drawn, not blank: more than one colour.
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        QSet<QRgb> colours;
        // Both loops stop at the second colour, so only a picture of one colour is read to its
        // end. The colour includes alpha, so a single hue with varying transparency counts as
        // drawn.
        for (int y = 0; y < argb.height() && colours.size() < 2; ++y) {
            for (int x = 0; x < argb.width() && colours.size() < 2; ++x)
                colours.insert(argb.pixel(x, y));
        }
        QVERIFY2(colours.size() > 1, qPrintable(path));
    }

    // Every command has its own picture: no two pictures of the tree are the same.
    void picturesDiffer()
    {
        // Maps the key of each picture met so far to its path, so that a clash can name both
        // files.
        QHash<QByteArray, QString> seen;
        for (const QString& path : AllPaths()) {
            if (!path.endsWith(QLatin1String(".png")))
                continue;
            // One common pixel format makes the comparison depend on the picture and not on how
            // its file was encoded. At four bytes a pixel the rows also have no padding, whose
            // content could disturb the hash.
            const QImage image = QImage(QStringLiteral(":/") + path).convertToFormat(QImage::Format_ARGB32);
            QByteArray key = QCryptographicHash::hash(
                QByteArray(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes())),
                QCryptographicHash::Sha1);
            // The size is part of the key because the hash sees only a run of bytes: a 2 by 8 and
            // a 4 by 4 picture of one colour have the same 64 bytes.
            key += QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height());
            QVERIFY2(!seen.contains(key), qPrintable(path + " looks like " + seen.value(key)));
            seen.insert(key, path);
        }
        // The 244 paths less two catalogues and six shaders. The count also shows that the loop
        // did reach the pictures.
        QCOMPARE(seen.size(), 236);
    }

    // The core library packs 54 of the paths, the program the other 190, and none twice.
    void eachPathIsPackedOnce()
    {
        const QString core = QStringLiteral(QAV_SOURCE_DIR "/corelib/");
        // The .qrc files are read from the source tree, as the packed resources no longer tell
        // which file a path came from.
        QStringList packed = PackedPaths(core + "resources/qav_core.qrc");
        packed += PackedPaths(core + "api_cpp/ui/opengl/x_opengl_image_widget.qrc");
        packed += PackedPaths(core + "api_cpp/ui/opengl/x_opengl_resources.qrc");
        QCOMPARE(packed.size(), 54);
        const QStringList app = PackedPaths(QStringLiteral(QAV_APP_QRC));
        QCOMPARE(app.size(), 190);
        packed += app;
        // Lists are sorted and compared, not sets, because a path packed twice must stay visible:
        // it makes the list one longer than expected. Sorting removes the order of the .qrc files,
        // which has no meaning here.
        QStringList sorted = packed;
        sorted.sort();
        QStringList expected = AllPaths();
        expected.sort();
        QCOMPARE(sorted, expected);
    }

    // A text is looked up by context and source together, so both must be spelt exactly as Qt's
    // own code passes them, including the "&" of a shortcut key.
    void catalogueTranslates_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        // Qt's own catalogue stands alone: it carries Qt's texts, not only the names of others.
        QTest::newRow("qt dialog button") << "qt_zh_CN.qm" << "QPlatformTheme" << "Cancel" << "取消";
        QTest::newRow("qt file dialog") << "qt_zh_CN.qm" << "QFileDialog" << "Open" << "打开";
        QTest::newRow("widgets line edit") << "widgets.qm" << "QLineEdit" << "&Copy" << "复制(&C)";
        QTest::newRow("widgets wizard") << "widgets.qm" << "QWizard" << "&Next >" << "下一步(&N) >";
        // The line break belongs to the lookup key, and %1 and %2 have to survive in the
        // translation because the values are put in after the lookup.
        QTest::newRow("widgets colour") << "widgets.qm" << "QColorDialog"
                                        << "Cursor at %1, %2\nPress ESC to cancel" << "光标位于 %1, %2\n按 ESC 键取消";
        QTest::newRow("widgets tab") << "widgets.qm" << "CloseButton" << "Close Tab" << "关闭标签页";
    }
    void catalogueTranslates()
    {
        QFETCH(QString, catalogue);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, expected);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/qm/") + catalogue));
        // The translator is asked directly and never installed, so the answer can come only from
        // the catalogue under test. A text it lacks comes back empty and fails the comparison.
        QCOMPARE(translator.translate(context.toUtf8().constData(), source.toUtf8().constData()), expected);
    }

    // widgets.qm holds the 125 messages of its source, and each names a real text of Qt's widgets
    // (Qt's catalogue knows the same context and source), so each one takes effect.
    void widgetsCatalogueMatchesQtTexts()
    {
        // Both catalogues stay uninstalled and are queried side by side, so neither can answer for
        // the other.
        QTranslator widgets;
        QTranslator qt;
        QVERIFY(widgets.load(QStringLiteral(":/qm/widgets.qm")));
        QVERIFY(qt.load(QStringLiteral(":/qm/qt_zh_CN.qm")));
        QFile ts(QStringLiteral(QAV_SOURCE_DIR "/app/resources/qm/widgets.ts"));
        QVERIFY(ts.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&ts);
        // The context and source carry over between elements: a name element sets the context for
        // the messages after it, and each source is held until its translation arrives. With the
        // context "QLineEdit" and the source "&Copy" in hand, the next translation element
        // triggers the checks.
        QString context;
        QString source;
        QSet<QString> contexts;
        int messages = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
                contexts.insert(context);
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const QString translation = xml.readElementText();
                const QByteArray c = context.toUtf8();
                const QByteArray s = source.toUtf8();
                // Compares the compiled catalogue with its source text, so a .qm that no longer
                // matches the .ts is noticed.
                QCOMPARE(widgets.translate(c.constData(), s.constData()), translation);
                // Only the presence of a Qt translation matters here, not its wording: an empty
                // answer means Qt's catalogue does not know this pair of context and source.
                QVERIFY2(!qt.translate(c.constData(), s.constData()).isEmpty(), qPrintable(context + ": " + source));
                ++messages;
            }
        }
        // A parse error also ends the loop, so without this check a damaged file would look like
        // one that is merely short.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(messages, 125);
        QCOMPARE(contexts.size(), 13);
    }

    // Installed, the catalogue reaches Qt's own widgets: a line edit's menu speaks Chinese.
    void installedCatalogueReachesWidgets()
    {
        QTranslator widgets;
        QVERIFY(widgets.load(QStringLiteral(":/qm/widgets.qm")));
        // Installed before the menu is created, because the action texts are looked up while the
        // menu is being built.
        QVERIFY(QCoreApplication::installTranslator(&widgets));
        QLineEdit edit;
        edit.setText(QStringLiteral("铝合金"));
        // The caller owns the menu. It is declared after the line edit and so is deleted first,
        // while the edit still exists.
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions())
            texts << action->text().section(QLatin1Char('\t'), 0, 0); // without the shortcut
        // Taken out before the checks, since a failed check returns at once and the tests that
        // follow should run without it.
        QCoreApplication::removeTranslator(&widgets);
        QVERIFY2(texts.contains(QStringLiteral("复制(&C)")), qPrintable(texts.join('|')));
        QVERIFY(texts.contains(QStringLiteral("全选")));
    }

    // The expected initials are written in the order of the table, so "zc" for 重 fails if the
    // table lists c first.
    void pinyinTable_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("initials");
        QTest::newRow("one reading") << "门" << "m";
        QTest::newRow("window") << "窗" << "c";
        QTest::newRow("aluminium") << "铝" << "l";
        QTest::newRow("two readings, customary first") << "重" << "zc";
        QTest::newRow("walk and row") << "行" << "xh";
        QTest::newRow("music and joy") << "乐" << "ly";
        QTest::newRow("vowel with a tone mark") << "爱" << "a";
        QTest::newRow("syllabic n") << "嗯" << "n";
        // U+3400 still fits in one QChar, as the lookup by the first unit of the string requires.
        QTest::newRow("extension A") << QString(QChar(0x3400)) << "q";
    }
    void pinyinTable()
    {
        QFETCH(QString, character);
        QFETCH(QString, initials);
        // Static, so the first row reads and checks the file and the later rows reuse the map.
        static QHash<QChar, QList<QChar>> map;
        if (map.isEmpty()) {
            QFile file(QStringLiteral(QAV_PINYIN_TABLE));
            QVERIFY2(file.open(QIODevice::ReadOnly), "pinyin_initial.txt is not beside QavApp");
            const QString text = QString::fromUtf8(file.readAll());
            // One line of well-formed items, no stray separators or line breaks.
            QVERIFY(!text.contains(QLatin1Char('\n')));
            // Accepts "m#门" and "z,c#重", and refuses "zc#重" or a capital letter.
            const QRegularExpression item(QStringLiteral("^[a-z](,[a-z])*#.$"));
            // Empty parts are kept here, unlike in ReadPinyinTable, so a doubled or trailing ":"
            // gives an empty item that fails the pattern.
            for (const QString& part : text.split(QLatin1Char(':')))
                QVERIFY2(item.match(part).hasMatch(), qPrintable(part));
            map = ReadPinyinTable(text);
            // The map has one entry per distinct character, so repeated items cannot raise this
            // number.
            QVERIFY(map.size() > 20000);
        }
        QString got;
        // Joins the letters in table order, so [z, c] becomes "zc". A character missing from the
        // table gives an empty list, and the empty string then differs from the expected initials.
        for (QChar c : map.value(character.at(0)))
            got += c;
        QCOMPARE(got, initials);
    }
};

// The application object is created before the test object, as the widgets and pixmaps used above
// need one.
QTEST_MAIN(TestAppResources)
#include "tst_x_app_resources.moc"
