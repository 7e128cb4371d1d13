#include "common/TestRegistry.h"

#include "configtab/AlarmFields.h"
#include "configtab/ConfigPage.h"
#include "ui_ConfigForm.h"

#include <QSignalSpy>
#include <QTest>

// The alarm fields on a bare configuration form, without a window or a logger: the levels of a
// channel stay in order (LL < L < H < HH) as a slider moves, a value typed stays as typed, an
// outer level goes off with its inner one, and nothing the form is filled with is corrected or
// taken as an edit.
class AlarmFieldsTest : public QObject
{
    Q_OBJECT

    QWidget page;
    Ui_ConfigForm form;
    bool filling = false;
    AlarmFields *fields = nullptr;

    // The internal temperature (0), the humidity (1) or the external temperature (2).
    ConfigPage::AlarmChannel Channel(int channel)
    {
        return ConfigPage::Alarms(&form, static_cast<ConfigPage::Channel>(channel));
    }
    ConfigPage::AlarmChannel Internal() { return Channel(0); }

    // Every level of every channel ticked, at 10 (LL), 20 (L), 30 (H) and 40 (HH).
    void TickInOrder()
    {
        filling = true;
        const double values[] = {40, 30, 20, 10};
        for (int channel = 0; channel < 3; ++channel)
            for (int level = 0; level < 4; ++level) {
                const ConfigPage::AlarmLevel &shown = Channel(channel).levels[level];
                shown.enable->setChecked(true);
                shown.value->setValue(values[level]);
                shown.slider->setValue(int(values[level]));
            }
        filling = false;
    }

private slots:
    void initTestCase()
    {
        // Typed as on a computer whose decimal mark is the point.
        page.setLocale(QLocale::c());
        form.setupUi(&page);
        for (int channel = 0; channel < 3; ++channel)
            ConfigPage::SetRange(Channel(channel), -40, 85);
        fields = new AlarmFields(
            &form, [this] { return filling; }, this);
    }

    void init() { TickInOrder(); }

    // A slider moved onto or past a neighbour stops one degree short of it.
    void sliderStopsShortOfItsNeighbour_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("moved");
        QTest::addColumn<double>("shown");
        QTest::newRow("HH onto H") << 0 << 30 << 31.0;
        QTest::newRow("HH below H") << 0 << 5 << 31.0;
        QTest::newRow("H onto HH") << 1 << 40 << 39.0;
        QTest::newRow("H onto L") << 1 << 20 << 21.0;
        QTest::newRow("L onto H") << 2 << 30 << 29.0;
        QTest::newRow("L onto LL") << 2 << 10 << 11.0;
        QTest::newRow("LL onto L") << 3 << 20 << 19.0;
        QTest::newRow("H between") << 1 << 35 << 35.0;
    }
    void sliderStopsShortOfItsNeighbour()
    {
        QFETCH(int, level);
        QFETCH(int, moved);
        QFETCH(double, shown);
        Internal().levels[level].slider->setValue(moved);
        QCOMPARE(Internal().levels[level].value->value(), shown);
        QCOMPARE(Internal().levels[level].slider->value(), int(shown));
    }

    // A value typed stays as typed on every channel, whatever neighbour it passes or meets: the
    // order is checked where the configuration is written. The slider follows its whole part and
    // no other level moves; the internal channels' values are taken as an edit at once, the
    // external channel's with the next store.
    void typedValueStaysAsTyped_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("kept");
        const char *names[] = {"IT", "IH", "ET"};
        for (int channel = 0; channel < 3; ++channel) {
            QTest::addRow("%s, High past Extra high", names[channel])
                << channel << 1 << "45.5" << 45.5;
            QTest::addRow("%s, High onto Extra high", names[channel])
                << channel << 1 << "40" << 40.0;
            QTest::addRow("%s, Extra high below Low", names[channel])
                << channel << 0 << "15" << 15.0;
            QTest::addRow("%s, Extra low above Low", names[channel])
                << channel << 3 << "25.3" << 25.3;
            QTest::addRow("%s, Low between, with a decimal", names[channel])
                << channel << 2 << "25.7" << 25.7;
        }
    }
    void typedValueStaysAsTyped()
    {
        QFETCH(int, channel);
        QFETCH(int, level);
        QFETCH(QString, typed);
        QFETCH(double, kept);
        QSignalSpy edited(fields, &AlarmFields::Edited);
        const ConfigPage::AlarmChannel alarms = Channel(channel);
        QDoubleSpinBox *box = alarms.levels[level].value;
        box->selectAll();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
        const double inOrder[] = {40, 30, 20, 10};
        for (int other = 0; other < 4; ++other) {
            const double shown = other == level ? kept : inOrder[other];
            QCOMPARE(alarms.levels[other].value->value(), shown);
            QCOMPARE(alarms.levels[other].slider->value(), int(shown));
        }
        QCOMPARE(edited.count(), channel == 2 ? 0 : 1);
    }

    // What fills the form is neither corrected nor an edit.
    void fillingIsNoEdit()
    {
        QSignalSpy edited(fields, &AlarmFields::Edited);
        filling = true;
        const ConfigPage::AlarmLevel &highest = Internal().levels[0];
        highest.slider->setValue(5);
        highest.value->setValue(5);
        emit highest.value->editingFinished();
        filling = false;
        QCOMPARE(highest.value->value(), 5.0);
        QCOMPARE(edited.count(), 0);
    }

    // Unticking H unticks HH; unticking L unticks LL; the form is then read back.
    void outerLevelGoesOffWithItsInner_data()
    {
        QTest::addColumn<int>("inner");
        QTest::addColumn<int>("outer");
        QTest::newRow("upper") << 1 << 0;
        QTest::newRow("lower") << 2 << 3;
    }
    void outerLevelGoesOffWithItsInner()
    {
        QFETCH(int, inner);
        QFETCH(int, outer);
        QSignalSpy clicked(fields, &AlarmFields::BoxClicked);
        QCheckBox *box = Internal().levels[inner].enable;
        box->click();
        QVERIFY(!box->isChecked());
        QVERIFY(!Internal().levels[outer].enable->isChecked());
        QCOMPARE(clicked.count(), 1);
        fields->FollowBoxes();
        QVERIFY(!Internal().levels[outer].value->isEnabled());
        QVERIFY(Internal().levels[inner == 1 ? 2 : 1].value->isEnabled());
    }
};

TALVERIN_TEST(AlarmFieldsTest)

#include "AlarmFieldsTest.moc"
