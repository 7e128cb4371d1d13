/*
 * Tests RecordChoice, which holds a current record key and an ordered selection of keys and tells
 * changes through CurrentChanged, SelectionChanged and Rekeyed. Each table row sets a starting
 * state, connects listeners only afterwards so the setup writes go uncounted, applies one write
 * through Apply, and then checks the end state, how many times each signal fired, and what
 * listeners saw at the moment they were told. The second test drives the same choice through
 * AppState's index-based writes, where out-of-range positions are dropped.
 */
#include "common/TestRegistry.h"

#include "app/AppState.h"
#include "app/RecordChoice.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Two loggers and a twin of the first: the same serial and data file, read again afresh.
const RecordKey kAlpha{{"LS111111", "/volumes/ALPHA/LS111111.vxl"}, 1};
// kBravo shares no field with kAlpha, so any write between them is a real change.
const RecordKey kBravo{{"LS222222", "/volumes/BRAVO/LS222222.vxl"}, 2};
// kTwin equals kAlpha in serial and path and differs only in generation (3 against 1), so it
// counts as a different key.
const RecordKey kTwin{{"LS111111", "/volumes/ALPHA/LS111111.vxl"}, 3};
// A default key stands for no record, and it fills the first or second column where a write does
// not read it.
const RecordKey kNone;

// Each value names one RecordChoice write, and Apply turns it into that call.
enum class ChoiceWrite
{
    MakeCurrent,
    Select,
    SelectCurrentAlone,
    Rekey,
    Leave,
};

} // namespace

// The hub declares the key for its signals; the core's tests declare it for their tables.
Q_DECLARE_METATYPE(RecordKey)
Q_DECLARE_METATYPE(ChoiceWrite)

class RecordChoiceTest : public QObject
{
    Q_OBJECT

    static void Apply(RecordChoice &choice, ChoiceWrite write, const RecordKey &first,
                      const RecordKey &second, const QList<RecordKey> &keys)
    {
        // first is the key made current, the old key of a rekey, or the single record that leaves;
        // second is the new key of a rekey or the successor given to Leave; keys is read only by
        // Select.
        switch (write) {
        case ChoiceWrite::MakeCurrent:
            choice.MakeCurrent(first);
            break;
        case ChoiceWrite::Select:
            choice.Select(keys);
            break;
        case ChoiceWrite::SelectCurrentAlone:
            choice.SelectCurrentAlone();
            break;
        case ChoiceWrite::Rekey:
            choice.Rekey(first, second);
            break;
        case ChoiceWrite::Leave:
            choice.Leave({first}, second);
            break;
        }
    }

private slots:
    // Every write tells each change of the current record and of the selection once, after both
    // are written, and tells nothing of what it left as it was.
    void eachChangeIsToldOnce_data()
    {
        // startCurrent and startSelection are written before anything listens; currentTold and
        // selectionTold are the exact signal counts expected from the one write.
        QTest::addColumn<RecordKey>("startCurrent");
        QTest::addColumn<QList<RecordKey>>("startSelection");
        QTest::addColumn<ChoiceWrite>("write");
        QTest::addColumn<RecordKey>("first");
        QTest::addColumn<RecordKey>("second");
        QTest::addColumn<QList<RecordKey>>("keys");
        QTest::addColumn<RecordKey>("endCurrent");
        QTest::addColumn<QList<RecordKey>>("endSelection");
        QTest::addColumn<int>("currentTold");
        QTest::addColumn<int>("selectionTold");
        using Keys = QList<RecordKey>;
        const ChoiceWrite make = ChoiceWrite::MakeCurrent;
        const ChoiceWrite select = ChoiceWrite::Select;
        const ChoiceWrite alone = ChoiceWrite::SelectCurrentAlone;
        const ChoiceWrite rekey = ChoiceWrite::Rekey;
        const ChoiceWrite leave = ChoiceWrite::Leave;
        // Making kBravo current fires CurrentChanged once and leaves the selection, which still
        // holds kAlpha, untold.
        QTest::newRow("another record made current")
            << kAlpha << Keys{kAlpha} << make << kBravo << kNone << Keys{} << kBravo << Keys{kAlpha}
            << 1 << 0;
        // The twin differs from kAlpha by generation alone, yet that is enough for one
        // CurrentChanged.
        QTest::newRow("the twin made current") << kAlpha << Keys{kAlpha} << make << kTwin << kNone
                                               << Keys{} << kTwin << Keys{kAlpha} << 1 << 0;
        // An equal key fires nothing at all.
        QTest::newRow("the current record made current again")
            << kAlpha << Keys{kAlpha} << make << kAlpha << kNone << Keys{} << kAlpha << Keys{kAlpha}
            << 0 << 0;
        // Clearing the current record leaves the selection as it was.
        QTest::newRow("none made current") << kAlpha << Keys{kAlpha} << make << kNone << kNone
                                           << Keys{} << kNone << Keys{kAlpha} << 1 << 0;
        QTest::newRow("another selection")
            << kAlpha << Keys{kAlpha} << select << kNone << kNone << Keys{kAlpha, kBravo} << kAlpha
            << Keys{kAlpha, kBravo} << 0 << 1;
        // Selections are compared as ordered lists, so swapping the same two keys is a change.
        QTest::newRow("the selection in another order")
            << kAlpha << Keys{kAlpha, kBravo} << select << kNone << kNone << Keys{kBravo, kAlpha}
            << kAlpha << Keys{kBravo, kAlpha} << 0 << 1;
        // An equal list in the same order fires nothing.
        QTest::newRow("the same selection")
            << kAlpha << Keys{kAlpha, kBravo} << select << kNone << kNone << Keys{kAlpha, kBravo}
            << kAlpha << Keys{kAlpha, kBravo} << 0 << 0;
        // With kBravo current, the selection {kAlpha, kBravo} shrinks to {kBravo}, giving one
        // SelectionChanged.
        QTest::newRow("the current record alone selected")
            << kBravo << Keys{kAlpha, kBravo} << alone << kNone << kNone << Keys{} << kBravo
            << Keys{kBravo} << 0 << 1;
        QTest::newRow("the current record alone, already so")
            << kBravo << Keys{kBravo} << alone << kNone << kNone << Keys{} << kBravo << Keys{kBravo}
            << 0 << 0;
        // With no current record, selecting the current alone empties the selection {kAlpha}, and
        // that is told once.
        QTest::newRow("nothing current, nothing selected")
            << kNone << Keys{kAlpha} << alone << kNone << kNone << Keys{} << kNone << Keys{} << 0
            << 1;
        // A record renamed is no other choice: it is told as Rekeyed alone.
        QTest::newRow("the current, selected record rekeyed")
            << kAlpha << Keys{kAlpha, kBravo} << rekey << kAlpha << kTwin << Keys{} << kTwin
            << Keys{kTwin, kBravo} << 0 << 0;
        // A rekey replaces the key in place and keeps its position: {kAlpha, kBravo} becomes
        // {kAlpha, kTwin}, and the current record stays kAlpha.
        QTest::newRow("a selected record rekeyed")
            << kAlpha << Keys{kAlpha, kBravo} << rekey << kBravo << kTwin << Keys{} << kAlpha
            << Keys{kAlpha, kTwin} << 0 << 0;
        // A key held nowhere still gets its Rekeyed signal, while both the current record and the
        // selection stay silent.
        QTest::newRow("a record neither current nor selected rekeyed")
            << kAlpha << Keys{kAlpha} << rekey << kBravo << kTwin << Keys{} << kAlpha
            << Keys{kAlpha} << 0 << 0;
        // kBravo is not current, so its given successor kTwin is ignored, and only the selection
        // loses kBravo.
        QTest::newRow("a selected record leaves")
            << kAlpha << Keys{kAlpha, kBravo} << leave << kBravo << kTwin << Keys{} << kAlpha
            << Keys{kAlpha} << 0 << 1;
        // The current kAlpha leaves, so the successor kBravo becomes current; the selection drops
        // kAlpha and keeps {kBravo}, and both signals fire once.
        QTest::newRow("the current record leaves, others selected")
            << kAlpha << Keys{kAlpha, kBravo} << leave << kAlpha << kBravo << Keys{} << kBravo
            << Keys{kBravo} << 1 << 1;
        // Here the selection would become empty, and it ends up holding the successor kTwin
        // instead.
        QTest::newRow("the current record leaves, its successor then selected")
            << kAlpha << Keys{kAlpha} << leave << kAlpha << kTwin << Keys{} << kTwin << Keys{kTwin}
            << 1 << 1;
        // With no successor, both the current record and the selection end empty.
        QTest::newRow("the last record leaves") << kAlpha << Keys{kAlpha} << leave << kAlpha
                                                << kNone << Keys{} << kNone << Keys{} << 1 << 1;
        // The leaving kTwin is held nowhere, so the successor kBravo is not used and nothing is
        // told.
        QTest::newRow("a record neither current nor selected leaves")
            << kAlpha << Keys{kAlpha} << leave << kTwin << kBravo << Keys{} << kAlpha
            << Keys{kAlpha} << 0 << 0;
    }
    // Runs one row: it fixes the starting state, records each signal with the state it found,
    // applies the write, and then checks counts, end state and what every listener saw.
    void eachChangeIsToldOnce()
    {
        QFETCH(RecordKey, startCurrent);
        QFETCH(QList<RecordKey>, startSelection);
        QFETCH(ChoiceWrite, write);
        QFETCH(RecordKey, first);
        QFETCH(RecordKey, second);
        QFETCH(QList<RecordKey>, keys);
        QFETCH(RecordKey, endCurrent);
        QFETCH(QList<RecordKey>, endSelection);
        QFETCH(int, currentTold);
        QFETCH(int, selectionTold);
        RecordChoice choice;
        choice.MakeCurrent(startCurrent);
        choice.Select(startSelection);
        QList<RecordKey> currentSeen;
        QList<QList<RecordKey>> selectionSeen;
        // These listeners copy the state at the moment each signal fires, so the loops below can
        // show that nothing was told halfway through a write.
        connect(&choice, &RecordChoice::CurrentChanged, this,
                [&] { currentSeen << choice.Current(); });
        connect(&choice, &RecordChoice::SelectionChanged, this,
                [&] { selectionSeen << choice.Selected(); });
        QSignalSpy currentSpy(&choice, &RecordChoice::CurrentChanged);
        QSignalSpy selectionSpy(&choice, &RecordChoice::SelectionChanged);
        QList<RecordKey> rekeyedTo;
        // The Rekeyed listener checks that the old key is first and that the current record and
        // the selection are already final when it is told.
        connect(&choice, &RecordChoice::Rekeyed, this,
                [&](const RecordKey &from, const RecordKey &to) {
                    QVERIFY(from == first);
                    QVERIFY(choice.Current() == endCurrent);
                    QCOMPARE(choice.Selected(), endSelection);
                    rekeyedTo << to;
                });

        Apply(choice, write, first, second, keys);

        QVERIFY(choice.Current() == endCurrent);
        QCOMPARE(choice.Selected(), endSelection);
        QCOMPARE(currentSpy.count(), currentTold);
        QCOMPARE(selectionSpy.count(), selectionTold);
        // Whoever hears a change finds both written already.
        for (const RecordKey &seen : currentSeen)
            QVERIFY(seen == endCurrent);
        for (const QList<RecordKey> &seen : selectionSeen)
            QCOMPARE(seen, endSelection);
        // A rekey is told once, whether or not the record is current or selected.
        QCOMPARE(rekeyedTo.size(), write == ChoiceWrite::Rekey ? 1 : 0);
        // The new key told must be the second column's key.
        if (write == ChoiceWrite::Rekey)
            QVERIFY(rekeyedTo.first() == second);
    }

    // The state's writes by position go through the same writer: a position outside the list
    // makes none current and is left out of the selection.
    void positionsAreToldThroughTheWriter()
    {
        // Positions index state.loggers, so position 0 maps to kAlpha and position 1 to kTwin.
        AppState state;
        LoggerRecord alpha;
        alpha.serial = kAlpha.logger.serial;
        alpha.filePath = kAlpha.logger.filePath;
        alpha.generation = kAlpha.generation;
        // The copy keeps serial and path and takes kTwin's generation, so its key is kTwin.
        LoggerRecord twin = alpha;
        twin.generation = kTwin.generation;
        state.loggers = {alpha, twin};
        QSignalSpy currentSpy(&state.choice, &RecordChoice::CurrentChanged);
        QSignalSpy selectionSpy(&state.choice, &RecordChoice::SelectionChanged);

        // The second MakeCurrent(1) repeats the same key and adds no signal.
        state.MakeCurrent(1);
        state.MakeCurrent(1);
        QVERIFY(state.choice.Current() == kTwin);
        // CurrentRecord points into state.loggers at the current position rather than at a copy.
        QCOMPARE(state.CurrentRecord(), &state.loggers[1]);
        // Position 5 is outside the two records and is dropped, giving {kAlpha, kTwin}; the
        // repeated call that follows changes nothing.
        state.SelectIndexes({0, 5, 1});
        state.SelectIndexes({0, 1});
        QCOMPARE(state.choice.Selected(), (QList<RecordKey>{kAlpha, kTwin}));
        // Position 7 is out of range, so it clears the current record.
        state.MakeCurrent(7);
        QVERIFY(state.choice.Current().IsEmpty());
        // Two current changes come from MakeCurrent(1) and MakeCurrent(7); the single selection
        // change comes from the first SelectIndexes.
        QCOMPARE(currentSpy.count(), 2);
        QCOMPARE(selectionSpy.count(), 1);
    }
};

TALVERIN_TEST(RecordChoiceTest)
#include "RecordChoiceTest.moc"
