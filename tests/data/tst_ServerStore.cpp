// A store on a PostgreSQL server: its address, making and refusing it,
// moving a store there and back, and several counters at once. Runs against
// the test server.
#include "TestSupport.h"

#include "SampleStore.h"
#include "counter/CheckoutStore.h"
#include "data/GateStore.h"
#include "data/Ledger.h"
#include "data/StoreIntegrity.h"
#include "data/Pricing.h"
#include "data/ServerSetup.h"
#include "data/ServerStore.h"
#include "data/StoreCopy.h"
#include "data/StoreLocation.h"
#include "returns/ReturnsStore.h"
#include "stock/CatalogueStore.h"
#include "stock/InventoryStore.h"

#include <QMutex>
#include <QProcess>
#include <QSqlQuery>

#include <latch>
#include <numeric>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

const QDate Today(2026, 3, 1);

// Every row of every table of the store at `location`, in one order.
QStringList contents(const QString &location)
{
    QStringList out;
    const QString name = u"contents"_s;
    {
        QString error;
        QSqlDatabase db = Database::connect(name, location, &error);
        if (!db.isOpen())
            qFatal("cannot open %s: %s", qPrintable(location), qPrintable(error));
        for (const auto &[table, columns] : StoreFile::expectedColumns(Schema::Version)) {
            QSqlQuery q(db);
            const QString list = columns.join(u", "_s);
            if (!q.exec(u"SELECT %1 FROM %2 ORDER BY %1"_s.arg(list, table)))
                qFatal("%s", qPrintable(q.lastError().text()));
            QStringList rows;
            while (q.next()) {
                QStringList cells;
                for (int c = 0; c < columns.size(); ++c)
                    cells << (q.value(c).isNull() ? u"NULL"_s : q.value(c).toString());
                rows << cells.join(u'|');
            }
            out << table + u": "_s + rows.join(u"; "_s);
        }
    }
    QSqlDatabase::removeDatabase(name);
    return out;
}

// A database of its own on the test server, dropped at the end.
struct ServerDatabase
{
    ServerDatabase() : address(newServerDatabase()) {}
    ~ServerDatabase() { dropServerDatabase(address); }
    QString address;
};

// Runs `work(i)` on `n` threads at once, each with its own connections.
void onThreads(int n, const std::function<void(int)> &work)
{
    std::latch start(n);
    std::vector<std::thread> threads;
    for (int i = 0; i < n; ++i)
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            work(i);
        });
    for (std::thread &t : threads)
        t.join();
}

} // namespace

class tst_ServerStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Every case here needs the server: without it the run fails.
        qputenv("VIDEOSTORE_TEST_ENGINE", "postgresql");
        testServerAddress();
    }

    void addressesAreTakenApart()
    {
        QString problem;
        auto parts = [](const QString &address) {
            const auto s = StoreLocation::parseServer(address);
            return s ? u"%1@%2:%3/%4?%5"_s.arg(s->user, s->host).arg(s->port).arg(s->database, s->options.join(u'&'))
                     : u"refused"_s;
        };
        QCOMPARE(parts(u"postgresql://clerk@shop-pc:5433/video?sslmode=require"_s),
                 u"clerk@shop-pc:5433/video?sslmode=require"_s);
        QCOMPARE(parts(u"postgres:///video?host=/run/post%20gresql&port=5434&user=ann"_s),
                 u"ann@/run/post gresql:5434/video?"_s);
        QVERIFY(parts(u"postgresql://%2Fvar%2Frun%2Fpostgresql/video"_s).contains(u"@/var/run/postgresql:"_s));
        QVERIFY(parts(u"postgresql://[::1]:6000/v"_s).contains(u"@::1:6000/v"_s));

        // A password in the address is refused, and never shown again.
        for (const QString &bad : {u"postgresql://clerk:s3cret@shop-pc/video"_s,
                                   u"postgresql://clerk@shop-pc/video?password=s3cret"_s}) {
            QVERIFY(!StoreLocation::parseServer(bad, &problem));
            QVERIFY2(problem.contains(u".pgpass"_s), qPrintable(problem));
            QVERIFY(!StoreLocation::shown(bad).contains(u"s3cret"_s));
            QVERIFY(!ServerStore::prepare(bad).message.contains(u"s3cret"_s));
        }
        QVERIFY(!StoreLocation::parseServer(u"postgresql://h/v?port=none"_s, &problem));
        QVERIFY(!StoreLocation::parseServer(u"postgresql://h/v?options=-c%20x%3Dy"_s, &problem));
        QVERIFY2(problem.contains(u"\"options\""_s), qPrintable(problem));
        QVERIFY(!StoreLocation::isServer(u"/home/shop/postgresql.db"_s));
    }

    // At login libpq gives a restarting server's words with no code: they
    // alone tell the program to wait rather than give up.
    void serverComingBackIsToldByItsWords_data()
    {
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("comingBack");
        QTest::newRow("starting, at login") << u"FATAL:  the database system is starting up"_s << QString() << true;
        QTest::newRow("recovering, at login") << u"FATAL:  the database system is in recovery mode"_s << QString()
                                              << true;
        QTest::newRow("shut down, by code") << u"terminating connection"_s << u"57P01"_s << true;
        QTest::newRow("login refused") << u"FATAL:  password authentication failed for user \"clerk\""_s << QString()
                                       << false;
    }

    void serverComingBackIsToldByItsWords()
    {
        QFETCH(QString, said);
        QFETCH(QString, code);
        QFETCH(bool, comingBack);
        QCOMPARE(ServerStore::isComingBack(QSqlError(said, QString(), QSqlError::ConnectionError, code)), comingBack);
    }

    void emptyDatabaseGetsTheStoreAndOthersAreRefusedUntouched()
    {
        ServerDatabase empty;
        QVERIFY(ServerStore::inspect(empty.address).problem.contains(u"no store yet"_s));
        StoreFile::Outcome made = ServerStore::prepare(empty.address);
        QVERIFY2(made.ok && made.created, qPrintable(made.message));
        // Money past what 32 bits hold is kept exactly.
        valueIn(empty.address, u"UPDATE tblMembers SET FeesOwing = 9000000000000 WHERE CustomerNumber = 0"_s);
        made = ServerStore::prepare(empty.address);
        QVERIFY(made.ok && !made.created);

        // An older store is brought up to date in one go; a newer one refused.
        valueIn(empty.address, u"DROP INDEX ixRentalsRental"_s);
        for (const QString &sql : downgradeTo(0, Schema::Engine::PostgreSQL))
            valueIn(empty.address, sql);
        valueIn(empty.address, u"UPDATE tblVersion SET Version = 0"_s);
        made = ServerStore::prepare(empty.address);
        QVERIFY2(made.ok, qPrintable(made.message));
        QCOMPARE(valueIn(empty.address, u"SELECT Version FROM tblVersion"_s).toInt(), Schema::Version);
        QVERIFY(valueIn(empty.address, u"SELECT 1 FROM pg_indexes WHERE indexname = 'ixrentalsrental'"_s).isValid());
        valueIn(empty.address, u"UPDATE tblVersion SET Version = 99"_s);
        made = ServerStore::prepare(empty.address);
        QVERIFY2(!made.ok && made.message.contains(u"newer version"_s), qPrintable(made.message));

        ServerDatabase other;
        valueIn(other.address, u"CREATE TABLE invoices (id INTEGER)"_s);
        made = ServerStore::prepare(other.address);
        QVERIFY2(!made.ok && made.message.contains(u"not a Video Store database"_s), qPrintable(made.message));
        QCOMPARE(valueIn(other.address, u"SELECT COUNT(*) FROM pg_tables WHERE schemaname = 'public'"_s).toInt(), 1);

        // A server that is not there, or that does not know this counter's
        // user, told as such at start-up and at the counter.
        const StoreFile::Outcome nowhere = ServerStore::prepare(u"postgresql:///video?host=/nonexistent"_s);
        QVERIFY2(!nowhere.ok && nowhere.message.contains(u"cannot be reached"_s), qPrintable(nowhere.message));
        QString stranger = empty.address;
        stranger.replace(u"postgres@"_s, u"stranger@"_s);
        const StoreFile::Outcome refused = ServerStore::prepare(stranger);
        QVERIFY2(!refused.ok && refused.message.contains(u"refused the login"_s), qPrintable(refused.message));
        CheckoutStore unknown(stranger);
        QVERIFY(unknown.item(1).failed);
        QCOMPARE(unknown.lastError().kind, DbError::Kind::LoginRefused);
    }

    void demoStoreCopiedToServerAndBackIsIdentical()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"video.db"_s);
        QString error;
        QVERIFY2(SampleStore::write(file, SampleStore::Size::Demo, false, nullptr, nullptr, &error), qPrintable(error));
        // Entries whose links the server works out again as the file did.
        {
            Database db(file);
            for (const auto kind : {LedgerEntry::Kind::Checkout, LedgerEntry::Kind::CashUp}) {
                LedgerEntry e;
                e.kind = kind;
                e.day = QDate(2026, 3, 1);
                e.counter = u"Caisse n°2"_s;
                e.member = 1;
                e.amount = Money::fromUnits(-123456789012);
                e.note = kind == LedgerEntry::Kind::CashUp ? u"100×1 0.25×3 «»"_s : QString();
                QVERIFY(db.transaction(u"write"_s, [&] { return Ledger::append(db, e); }));
            }
        }
        QVERIFY(GateStore(file).record(QDateTime(QDate(2026, 3, 1), QTime(9, 0)), 2, GateOutcome::Refused));
        ServerDatabase server;
        StoreCopy::Outcome copied = StoreCopy::copy(file, server.address);
        QVERIFY2(copied.ok, qPrintable(copied.message));
        const QStringList original = contents(file);
        QCOMPARE(contents(server.address), original);
        const StoreIntegrity::Report onServer = StoreIntegrity::check(server.address);
        QCOMPARE(onServer.problems, QStringList());
        QCOMPARE(onServer.ledgerEntries + onServer.gateTries,
                 valueIn(file, u"SELECT (SELECT COUNT(*) FROM tblLedger) + (SELECT COUNT(*) FROM tblGateLog)"_s)
                     .toLongLong());

        const QString back = dir.filePath(u"back.db"_s);
        copied = StoreCopy::copy(server.address, back);
        QVERIFY2(copied.ok, qPrintable(copied.message));
        QCOMPARE(contents(back), original);
        QCOMPARE(StoreIntegrity::check(back).problems, QStringList());

        // Never over something: a store already there, or a file.
        copied = StoreCopy::copy(file, server.address);
        QVERIFY2(!copied.ok && copied.message.contains(u"not empty"_s), qPrintable(copied.message));
        QCOMPARE(contents(server.address), original);
        copied = StoreCopy::copy(server.address, back);
        QVERIFY(!copied.ok && copied.message.contains(u"already exists"_s));
    }

    void manyCountersOnTheSameTapesAndLastUnits_data()
    {
        QTest::addColumn<int>("counters");
        QTest::newRow("two") << 2;
        QTest::newRow("ten") << 10;
    }

    void manyCountersOnTheSameTapesAndLastUnits()
    {
        QFETCH(int, counters);
        TestStore s;
        s.addMovie(10, u"Alien"_s, 2, 1);
        for (int tape = 1001; tape <= 1004; ++tape)
            s.addTape(tape, 10);
        s.addItem(8, u"Licorice"_s, u"1.25"_s, 5);
        for (int m = 1; m <= counters; ++m)
            s.addMember(m, u"First"_s, u"Last %1"_s.arg(m));

        // Every counter tries every tape, each with a unit of the last five.
        QStringList otherErrors;
        QMutex mutex;
        auto note = [&](const QString &error) {
            const QMutexLocker lock(&mutex);
            otherErrors << error;
        };
        // Priced as the counter prices them.
        auto bill = [&](QList<BillLine::Parsed> lines) {
            CheckoutPlan plan{1, Today, std::move(lines)};
            priceBill(s.path(), plan);
            return plan;
        };
        const BillLine::Parsed aUnit{BillLine::Kind::Buy, 8, 1};
        const CheckoutPlan tapeAndUnit = bill({{BillLine::Kind::Rent, 1001, 0}, aUnit}), unit = bill({aUnit});
        onThreads(counters, [&](int i) {
            CheckoutStore store(s.path());
            for (int tape = 1001; tape <= 1004; ++tape) {
                CheckoutPlan plan = tapeAndUnit;
                plan.member = i + 1;
                plan.lines[0].id = tape;
                if (!store.recordCheckout(plan) && store.lastError().kind != DbError::Kind::Conflict)
                    note(store.lastError().clerkText());
            }
        });
        QVERIFY2(otherErrors.isEmpty(), qPrintable(otherErrors.join(u" | "_s)));
        // Each tape once, the rest refused as taken; every rental and receipt a number of its own.
        const QString counts = u"SELECT (SELECT COUNT(*) FROM tblRentals), (SELECT COUNT(DISTINCT RentalID) FROM tblRentals), "
                               "(SELECT COUNT(DISTINCT SaleID) FROM tblReceipts), (SELECT Quantity FROM tblInventory), "
                               "(SELECT SUM(QuantityPurchased) FROM tblSalesDetails)"_s;
        QCOMPARE(s.rows(counts), u"4|4|4|1|4"_s);

        // The last unit, and one more than there is.
        onThreads(counters, [&](int i) {
            CheckoutStore store(s.path());
            CheckoutPlan plan = unit;
            plan.member = i + 1;
            if (!store.recordCheckout(plan)
                && !store.lastError().clerkText().contains(u"another counter may have sold some"_s))
                note(store.lastError().clerkText());
        });
        QVERIFY2(otherErrors.isEmpty(), qPrintable(otherErrors.join(u" | "_s)));
        QCOMPARE(s.rows(counts), u"4|4|5|0|5"_s);
        // Counters writing at once each linked their entry after the one before.
        const StoreIntegrity::Report chained = StoreIntegrity::check(s.path());
        QCOMPARE(chained.problems, QStringList());
        QCOMPARE(chained.ledgerEntries, 5);
    }

    void returnRacingPaymentsLosesNoFee()
    {
        TestStore s;
        s.addMember(1, u"Ann"_s, u"Smith"_s);
        s.addMovie(10, u"Alien"_s, 2, 3); // 0.99 a day late
        constexpr int Tapes = 20;
        for (int i = 0; i < Tapes; ++i) {
            s.addTape(1000 + i, 10, true, false, false);
            s.addRental(i + 1, 1, 1000 + i, u"2026-02-01"_s, u"2026-02-05"_s);
        }
        // One counter takes the tapes back one by one, ten days late; the
        // other takes payments of a dollar meanwhile.
        QList<Money> charged;
        QString error;
        onThreads(2, [&](int i) {
            if (i == 0) {
                ReturnsStore store(s.path());
                for (int t = 0; t < Tapes; ++t) {
                    const ReturnOutcome out = store.returnTapes({1000 + t}, QDate(2026, 2, 15));
                    if (out.status != ReturnOutcome::Done)
                        error = store.lastError().clerkText();
                    charged += out.charges;
                }
            } else {
                ReturnsStore store(s.path());
                for (int p = 0; p < Tapes; ++p)
                    if (!store.payFees(1, *Money::parse(u"1"_s), QDate(2026, 2, 15), 6))
                        error = store.lastError().clerkText();
            }
        });
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const Money total = std::accumulate(charged.cbegin(), charged.cend(), Money());
        QCOMPARE(total, *Money::parse(u"9.90"_s) * Tapes);
        QCOMPARE(feesOwing(s, 1), total - *Money::parse(u"1"_s) * Tapes);
    }

    void twoManagersAddingTitlesAndItems()
    {
        TestStore s;
        constexpr int Each = 15;
        QList<qint32> movies[2];
        QString error;
        onThreads(2, [&](int i) {
            CatalogueStore catalogue(s.path());
            InventoryStore inventory(s.path());
            for (int n = 0; n < Each; ++n) {
                // Both propose the number their grid showed: the same one.
                const auto movie = catalogue.addMovie(1, {0, u"Title %1-%2"_s.arg(i).arg(n), 1, {}, {}, u"PG"_s, 2});
                const auto item = inventory.addItem(1, {0, u"Item %1-%2"_s.arg(i).arg(n), Money(), 5});
                if (!movie || !item)
                    error = (movie ? inventory.lastError() : catalogue.lastError()).clerkText();
                else
                    movies[i] << *movie;
            }
        });
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(s.rows(u"SELECT (SELECT COUNT(DISTINCT MovieNum) FROM tblMovies), (SELECT COUNT(DISTINCT InventoryID) "
                        "FROM tblInventory)"_s),
                 u"%1|%1"_s.arg(2 * Each));
        for (int i = 0; i < 2; ++i)
            for (int n = 0; n < Each; ++n)
                QCOMPARE(s.value(u"SELECT Name FROM tblMovies WHERE MovieNum = ?"_s, {movies[i][n]}).toString(),
                         u"Title %1-%2"_s.arg(i).arg(n));
    }

    // On a store set up for its counters, a counter's login does the day's
    // work; what would rewrite history the server itself refuses it.
    void counterRoleCannotRewriteHistory()
    {
        TestStore s;
        s.addMember(1, u"Ann"_s, u"Smith"_s);
        s.addMovie(10, u"Alien"_s, 2, 1);
        s.addTape(1001, 10);
        ProgramRun r = runProgram(QStringLiteral(VIDEOSTORE_EXE), {u"--setup-server"_s, s.path()});
        QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
        const QString role = ServerSetup::counterRole(s.path().section(u'/', 3).section(u'?', 0, 0));
        const QString counter = StoreLocation::withUser(s.path(), role);

        CheckoutPlan plan{1, Today, {{BillLine::Kind::Rent, 1001, 0}}};
        priceBill(s.path(), plan);
        CheckoutStore checkout(counter);
        QVERIFY2(checkout.recordCheckout(plan), qPrintable(checkout.lastError().clerkText()));
        QVERIFY(GateStore(counter).record(QDateTime(Today, QTime(9, 0)), 1, GateOutcome::Refused));
        const QDate today = QDate::currentDate();
        QVERIFY(PriceStore(counter).record({Pricing::taxChange(Pricing::starting(), 2, today.addDays(1))}, today));
        const QString held = u"SELECT (SELECT COUNT(*) FROM tblLedger), (SELECT COUNT(*) FROM tblGateLog), "
                             "(SELECT COUNT(*) FROM tblPrices)"_s;
        QCOMPARE(s.rows(held), u"1|1|6"_s);

        QStringList allowed;
        {
            QString error;
            QSqlDatabase db = Database::connect(u"counter-role"_s, counter, &error);
            QVERIFY2(db.isOpen(), qPrintable(error));
            QSqlQuery q(db);
            for (const QString table : {u"tblLedger"_s, u"tblGateLog"_s, u"tblPrices"_s}) {
                QString guard;
                for (const Schema::Guard &g : Schema::guards(Schema::Engine::PostgreSQL))
                    if (g.table == table && guard.isEmpty())
                        guard = g.name;
                for (QString sql : {u"UPDATE # SET Hash = Hash"_s, u"DELETE FROM #"_s, u"TRUNCATE #"_s,
                                    u"DROP TRIGGER %1 ON #"_s.arg(guard), u"ALTER TABLE # DISABLE TRIGGER ALL"_s})
                    // Refused for want of the right (42501), before any guard is reached.
                    if (q.exec(sql.replace(u'#', table)) || q.lastError().nativeErrorCode() != u"42501"_s)
                        allowed << sql + u": "_s + q.lastError().text();
            }
        }
        QSqlDatabase::removeDatabase(u"counter-role"_s);
        QCOMPARE(allowed, QStringList());
        QCOMPARE(s.rows(held), u"1|1|6"_s);
        r = runProgram(QStringLiteral(VIDEOSTORE_EXE), {u"--store"_s, counter, u"--check"_s});
        QVERIFY2(r.code == 0 && r.out.contains(u" is sound: "_s), qPrintable(r.out + r.err));
        r = runProgram(QStringLiteral(VIDEOSTORE_EXE), {u"--setup-server"_s, counter});
        QVERIFY2(r.code != 0 && (r.out + r.err).contains(u"run it as the database's owner"_s), qPrintable(r.out + r.err));

        // Only the owner brings a store up to date.
        for (const QString &sql : downgradeTo(Schema::Version - 1, Schema::Engine::PostgreSQL))
            s.exec(sql);
        s.exec(u"UPDATE tblVersion SET Version = %1"_s.arg(Schema::Version - 1));
        const StoreFile::Outcome started = ServerStore::prepare(counter);
        QVERIFY2(!started.ok && started.message.contains(u"--setup-server %1"_s.arg(s.path())),
                 qPrintable(started.message));
        r = runProgram(QStringLiteral(VIDEOSTORE_EXE), {u"--setup-server"_s, s.path()});
        QVERIFY2(r.code == 0 && ServerStore::prepare(counter).ok, qPrintable(r.out + r.err));
    }

    void commandsOnAServerStore()
    {
        ServerDatabase db;
        auto run = [](const QStringList &arguments, const QString &storeVariable = {}) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.remove(u"VIDEOSTORE_STORE"_s);
            if (!storeVariable.isEmpty())
                env.insert(u"VIDEOSTORE_STORE"_s, storeVariable);
            return runProgram(QStringLiteral(VIDEOSTORE_EXE), arguments, env);
        };
        ProgramRun r = run({u"--check"_s}, db.address);
        QVERIFY2(r.code == 1 && r.err.contains(u"no store yet"_s), qPrintable(r.err));
        QVERIFY(ServerStore::prepare(db.address).ok);
        r = run({u"--check"_s}, db.address);
        QVERIFY2(r.code == 0 && r.out.startsWith(u"The store %1 is sound"_s.arg(db.address)),
                 qPrintable(r.out + r.err));
        // Copies of a server store are the server's own tools' work.
        r = run({u"--store"_s, db.address, u"--backup"_s, u"copy.db"_s});
        QVERIFY2(r.code == 1 && r.err.contains(u"pg_dump --format=custom"_s) && r.err.contains(db.address),
                 qPrintable(r.err));
        r = run({u"--store"_s, db.address, u"--restore"_s, u"copy.db"_s});
        QVERIFY2(r.code == 1 && r.err.contains(u"pg_restore"_s), qPrintable(r.err));
        r = run({u"--store"_s, db.address, u"--report"_s, u"customer-list"_s, u"--csv"_s,
                 QDir::temp().filePath(u"vs-server-list.csv"_s)});
        QVERIFY2(r.code == 0 && r.out.startsWith(u"Customer List: 0 rows written"_s), qPrintable(r.out + r.err));
        QFile::remove(QDir::temp().filePath(u"vs-server-list.csv"_s));
    }
};

QTEST_MAIN(tst_ServerStore)
#include "tst_ServerStore.moc"
