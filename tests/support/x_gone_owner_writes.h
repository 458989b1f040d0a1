// The writes a user tries in a detail view whose record was deleted in its own list, each expected
// to be refused as that record's: shared by the tests of every such view.
#pragma once
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/widget/x_base_view.h"
#include <QStringList>
#include <QVector>
#include <QtTest>
#include <functional>

namespace qav::test {

// One user action in the view (添加, an edit of a line, 删除) and whether 保存 follows it.
struct XGoneOwnerStep
{
    QString name;
    std::function<void()> act;
    bool thenSave = true;
};

// Runs `steps` in `view`, whose record (of the kind `ownerKind`) is gone: each step and its 保存
// is refused with the word naming the record's kind, said once more per step, 保存成功 is never
// said, and the view is left with nothing it could still store (closing it asks nothing).
// `messages` are those the view has sent so far, kept up to date by its host.
inline void RefuseEveryWrite(qav::ui::view::XBaseView& view, const QStringList& messages, const QString& ownerKind,
                             const QVector<XGoneOwnerStep>& steps)
{
    using qav::core::XLanguage;
    const QString word = XLanguage::Tr(30055).arg(QString(), ownerKind);
    for (const XGoneOwnerStep& step : steps) {
        const int said = messages.filter(word).size();
        step.act();
        if (QTest::currentTestFailed())
            return;
        if (step.thenSave)
            QVERIFY2(!view.BeginSave(), qPrintable(step.name));
        QVERIFY2(messages.filter(word).size() == said + 1,
                 qPrintable(step.name + QStringLiteral(": ") + messages.join(QLatin1Char('\n'))));
    }
    QVERIFY2(!messages.contains(XLanguage::Tr(175)), qPrintable(messages.join(QLatin1Char('\n'))));
    QVERIFY(!view.GetIsChanged());
}

// Saves `view`, one of whose rows names a record of the kind `linkKind` that is gone (the view's
// own record is there): the save is refused with the word naming that kind (and the row as
// `rowWord`, when given), 保存成功 is never said, and the edit stays on screen marked unsaved, so
// that the row can be corrected or deleted. `linkKind` may carry the gone record's name.
inline void RefuseWriteOfAGoneLink(qav::ui::view::XBaseView& view, const QStringList& messages, const QString& linkKind,
                                   const QString& rowWord = QString())
{
    using qav::core::XLanguage;
    const QString word = XLanguage::Tr(30055).arg(rowWord, linkKind);
    const int said = messages.filter(word).size();
    QVERIFY(!view.BeginSave());
    QVERIFY2(messages.filter(word).size() == said + 1, qPrintable(messages.join(QLatin1Char('\n'))));
    QVERIFY2(!messages.contains(XLanguage::Tr(175)), qPrintable(messages.join(QLatin1Char('\n'))));
    QVERIFY(view.GetIsChanged());
}

} // namespace qav::test
