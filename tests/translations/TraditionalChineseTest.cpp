#include "TranslationCatalogue.h"
#include "common/TestRegistry.h"

#include "app/CjkLabelTables.h"

#include <QTest>
#include <QTextCodec>

namespace {

// Two forms that Simplified Chinese shares with older Traditional text, which the documented
// Chinese label table of the reports writes ("温度單位", "參數内時間:"), so the interface's texts
// that the reports look up there write them too.
const QString kFormsOfTheLabelTable = QString::fromUtf8(u8"温内");

// A Simplified form: a Han character of GB 2312, the mainland's set of the Simplified script,
// that Big5, Taiwan's set of the Traditional script, does not hold. GBK keeps the codes of
// GB 2312, whose two bytes are both 0xA1 or above.
bool IsSimplifiedForm(QChar character)
{
    static QTextCodec *const gbk = QTextCodec::codecForName("GBK");
    static QTextCodec *const big5 = QTextCodec::codecForName("Big5");
    if (character.script() != QChar::Script_Han || kFormsOfTheLabelTable.contains(character))
        return false;
    const QByteArray code = gbk->fromUnicode(QString(character));
    const bool ofGb2312 =
        code.size() == 2 && quint8(code.at(0)) >= 0xA1 && quint8(code.at(1)) >= 0xA1;
    return ofGb2312 && !big5->canEncode(character);
}

// The Simplified forms in text, each once.
QString SimplifiedForms(const QString &text)
{
    QString forms;
    for (const QChar character : text)
        if (IsSimplifiedForm(character) && !forms.contains(character))
            forms += character;
    return forms;
}

} // namespace

// The interface's Chinese is Traditional Chinese, in the forms used in Taiwan, and so is the
// Chinese of the reports. (18 messages of the catalogue held Simplified forms, "is already
// running" among them.)
class TraditionalChineseTest : public QObject
{
    Q_OBJECT

private slots:
    void simplifiedFormsFound_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("simplified");
        QTest::newRow("running") << QString::fromUtf8(u8"已在运行") << QString::fromUtf8(u8"运");
        QTest::newRow("running, Traditional") << QString::fromUtf8(u8"已在執行") << QString();
        QTest::newRow("folder") << QString::fromUtf8(u8"文件夹") << QString::fromUtf8(u8"夹");
        QTest::newRow("settings store")
            << QString::fromUtf8(u8"设置存储") << QString::fromUtf8(u8"设储");
        QTest::newRow("a form both scripts write") << QString::fromUtf8(u8"只台周") << QString();
        QTest::newRow("a Traditional form outside Big5")
            << QString::fromUtf8(u8"啓動") << QString();
        QTest::newRow("the label table's forms")
            << QString::fromUtf8(u8"温度 参數内") << QString::fromUtf8(u8"参");
        QTest::newRow("Latin and punctuation") << QString::fromUtf8(u8"PDF：%1（°C）") << QString();
    }

    void simplifiedFormsFound()
    {
        QFETCH(QString, text);
        QFETCH(QString, simplified);
        QCOMPARE(SimplifiedForms(text), simplified);
    }

    void catalogueHoldsNoSimplifiedForm()
    {
        QString error;
        const QList<CatalogueMessage> messages = TranslationCatalogue::Read(
            QStringLiteral(TALVERIN_SOURCE_FOLDER) + "/resources/Lang/VorixManager_cn.ts", &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(messages.size() > 1000);
        QStringList found;
        for (const CatalogueMessage &message : messages)
            if (const QString forms = SimplifiedForms(message.translation); !forms.isEmpty())
                found << message.context + ": \"" + message.source + "\" -> " + forms;
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    void reportLabelsHoldNoSimplifiedForm()
    {
        QStringList found;
        for (int i = 0; i < kChineseLabelsCount; ++i) {
            const QString label = QString::fromUtf8(kChineseLabels[i].label);
            if (const QString forms = SimplifiedForms(label); !forms.isEmpty())
                found << label + " -> " + forms;
        }
        QVERIFY(kChineseLabelsCount > 70);
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }
};

TALVERIN_TEST(TraditionalChineseTest)
#include "TraditionalChineseTest.moc"
