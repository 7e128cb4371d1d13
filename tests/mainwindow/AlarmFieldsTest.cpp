#include "common/TestRegistry.h"

#include "configtab/AlarmFields.h"
#include "configtab/ConfigPage.h"
#include "ui_ConfigForm.h"

#include <QSignalSpy>
#include <QTest>

// The alarm fields on a bare configuration form, without a window or a logger: the levels of a
// channel stay in order (LL < L < H < HH) as a slider moves, an outer level goes off with its
// inner one, and nothing the form is filled with is corrected or taken as an edit.
class AlarmFieldsTest : public QObject
{
    Q_OBJECT

    QWidget page;
    Ui_ConfigForm form;
    bool filling = false;
    AlarmFields *fields = nullptr;

    ConfigPage::AlarmChannel Internal()
    {
        return ConfigPage::Alarms(&form, ConfigPage::Channel::IntTemp);
    }

    // Every level of the internal channel ticked, at 10 (LL), 20 (L), 30 (H) and 40 (HH).
    void TickInOrder()
    {
        filling = true;
        const double values[] = {40, 30, 20, 10};
        for (int level = 0; level < 4; ++level) {
            const ConfigPage::AlarmLevel &shown = Internal().levels[level];
            shown.enable->setChecked(true);
            shown.value->setValue(values[level]);
            shown.slider->setValue(int(values[level]));
        }
        filling = false;
    }

private slots:
    void initTestCase()
    {
        form.setupUi(&page);
        ConfigPage::SetRange(Internal(), -40, 85);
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

    // A value typed out of order is put back in order and taken as an edit.
    void typedValueIsPutInOrder()
    {
        QSignalSpy edited(fields, &AlarmFields::Edited);
        const ConfigPage::AlarmLevel &high = Internal().levels[1];
        high.value->setValue(45.5);
        emit high.value->editingFinished();
        QCOMPARE(high.value->value(), 39.0);
        QCOMPARE(edited.count(), 1);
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
