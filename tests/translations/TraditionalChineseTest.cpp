#include "TranslationCatalogue.h"
#include "common/TestRegistry.h"

#include "app/CjkLabelTables.h"

#include <QTest>
#include <QTextCodec>

namespace {

// The forms and words of the mainland that Taiwan writes otherwise, each with Taiwan's. The
// first are older forms of one character that Big5 holds but Taiwan's texts do not use.
struct TaiwanForm
{
    const char *mainland;
    const char *taiwan;
};
const TaiwanForm kTaiwanForms[] = {
    {u8"温", u8"溫"},         {u8"内", u8"內"},         {u8"啓", u8"啟"},
    {u8"服務器", u8"伺服器"}, {u8"數據", u8"資料"},     {u8"默認", u8"預設"},
    {u8"登錄", u8"登入"},     {u8"用戶", u8"使用者"},   {u8"程序", u8"程式"},
    {u8"文件", u8"檔案"},     {u8"賬", u8"帳"},         {u8"設置", u8"設定"},
    {u8"保存", u8"儲存"},     {u8"打開", u8"開啟"},     {u8"信息", u8"資訊"},
    {u8"菜單", u8"選單"},     {u8"鏈接", u8"連結"},     {u8"導出", u8"匯出"},
    {u8"質量", u8"品質"},     {u8"屏幕", u8"螢幕"},     {u8"訪問", u8"存取"},
    {u8"字符", u8"字元"},     {u8"文本", u8"文字"},     {u8"批量", u8"批次"},
    {u8"添加", u8"新增"},     {u8"當前", u8"目前"},     {u8"消息", u8"訊息"},
    {u8"禁用", u8"停用"},     {u8"剪貼板", u8"剪貼簿"}, {u8"模板", u8"範本"},
    {u8"序列號", u8"序號"},   {u8"設備", u8"裝置"},     {u8"傳感器", u8"感測器"},
};

// The mainland forms and words in text, in the order of the list above, separated by blanks.
QString MainlandForms(const QString &text)
{
    QStringList found;
    for (const TaiwanForm &form : kTaiwanForms)
        if (text.contains(QString::fromUtf8(form.mainland)))
            found << QString::fromUtf8(form.mainland);
    return found.join(' ');
}

// The two titles of the reports after which the rest of a text is printed as it stands.
QStringList ReportTitles()
{
    return {QString::fromUtf8(u8"描述:"), QString::fromUtf8(u8"總結/統計") + QString(31, ' ') +
                                              QString::fromUtf8(u8"文件被建於:")};
}

// Whether the reports print the message as a row of the documented Chinese label table: a text
// of the reports (context CPdf) that is a label of the table, or that begins with one of its two
// titles. Such a text keeps the table's forms, or the reports would no longer find its row.
bool PrintedFromLabelTable(const CatalogueMessage &message)
{
    if (message.context != QLatin1String("CPdf"))
        return false;
    for (const QString &title : ReportTitles())
        if (message.translation.startsWith(title))
            return true;
    for (int i = 0; i < kChineseLabelsCount; ++i)
        if (message.translation == QString::fromUtf8(kChineseLabels[i].label))
            return true;
    return false;
}

QList<CatalogueMessage> ChineseCatalogue()
{
    QString error;
    const QList<CatalogueMessage> messages = TranslationCatalogue::Read(
        QStringLiteral(TALVERIN_SOURCE_FOLDER) + "/resources/Lang/VorixManager_cn.ts", &error);
    if (!error.isEmpty())
        qWarning("%s", qPrintable(error));
    return messages;
}

// Two forms that Simplified Chinese shares with older Traditional text, which the documented
// Chinese label table of the reports writes ("温度單位", "參數内時間:"); the texts the reports
// print from that table write them too, and no other text (see kTaiwanForms).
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
        const QList<CatalogueMessage> messages = ChineseCatalogue();
        QVERIFY(messages.size() > 1000);
        QStringList found;
        for (const CatalogueMessage &message : messages)
            if (const QString forms = SimplifiedForms(message.translation); !forms.isEmpty())
                found << message.context + ": \"" + message.source + "\" -> " + forms;
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    void mainlandFormsFound_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mainland");
        QTest::newRow("temperature inside")
            << QString::fromUtf8(u8"内部温度°C") << QString::fromUtf8(u8"温 内");
        QTest::newRow("temperature inside, Taiwan")
            << QString::fromUtf8(u8"內部溫度°C") << QString();
        QTest::newRow("login box title")
            << QString::fromUtf8(u8"用戶管理登錄") << QString::fromUtf8(u8"登錄 用戶");
        QTest::newRow("login box title, Taiwan")
            << QString::fromUtf8(u8"使用者管理登入") << QString();
        QTest::newRow("restore box") << QString::fromUtf8(u8"本程序寫入、文件未經更改的文件夾")
                                     << QString::fromUtf8(u8"程序 文件");
        QTest::newRow("restore box, Taiwan")
            << QString::fromUtf8(u8"本程式寫入、檔案未經更改的資料夾") << QString();
        QTest::newRow("account") << QString::fromUtf8(u8"賬戶到期:") << QString::fromUtf8(u8"賬");
        QTest::newRow("server, data, default") << QString::fromUtf8(u8"服務器 數據 默認 啓動")
                                               << QString::fromUtf8(u8"啓 服務器 數據 默認");
        QTest::newRow("Taiwan's words")
            << QString::fromUtf8(u8"伺服器 資料 預設 啟動 帳戶") << QString();
    }

    void mainlandFormsFound()
    {
        QFETCH(QString, text);
        QFETCH(QString, mainland);
        QCOMPARE(MainlandForms(text), mainland);
    }

    // The interface writes Taiwan's forms and words; only the texts the reports print as rows of
    // the documented label table keep the table's.
    void catalogueWritesTaiwanForms()
    {
        const QList<CatalogueMessage> messages = ChineseCatalogue();
        QVERIFY(messages.size() > 1000);
        QStringList found;
        for (const CatalogueMessage &message : messages)
            if (const QString forms = MainlandForms(message.translation);
                !forms.isEmpty() && !PrintedFromLabelTable(message))
                found << message.context + ": \"" + message.source + "\" -> " + forms;
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    // What the reports print from the label table keeps the table's forms and words.
    void reportTextsKeepTheLabelTable_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("label");
        QTest::newRow("maximum") << "Maximum Temperature:" << QString::fromUtf8(u8"最高温度:");
        QTest::newRow("mean kinetic")
            << "Mean Kinetic Temp:" << QString::fromUtf8(u8"平均活躍温度:");
        QTest::newRow("within spec") << "Time within Spec:" << QString::fromUtf8(u8"參數内時間:");
        QTest::newRow("unit") << "Temp. Unit:" << QString::fromUtf8(u8"温度單位");
        QTest::newRow("started by") << "Started by:" << QString::fromUtf8(u8"啓動者:");
        QTest::newRow("device name") << "Device Name:" << QString::fromUtf8(u8"設備名稱");
        QTest::newRow("not set") << "not set" << QString::fromUtf8(u8"未設置");
    }

    void reportTextsKeepTheLabelTable()
    {
        QFETCH(QString, source);
        QFETCH(QString, label);
        QStringList translations;
        for (const CatalogueMessage &message : ChineseCatalogue())
            if (message.context == QLatin1String("CPdf") && message.source == source)
                translations << message.translation;
        QCOMPARE(translations, QStringList{label});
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
