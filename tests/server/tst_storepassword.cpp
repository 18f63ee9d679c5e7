// SPDX-License-Identifier: Apache-2.0

#include "ProgramFixture.h"

#include <QFile>
#include <QTest>
#include <QUrl>

// How the server gets the password of its PostgreSQL.
class StorePasswordTest : public ProgramFixture
{
    Q_OBJECT

private slots:
    void refusesItOnTheCommandLine_data();
    void refusesItOnTheCommandLine();
    void takesItFromAFile_data() { Postgres(); }
    void takesItFromAFile();
    void takesItFromStandardInputAheadOfWhatFollows_data() { Postgres(); }
    void takesItFromStandardInputAheadOfWhatFollows();
    void takesItFromThePasswordFileOfPostgres_data() { Postgres(); }
    void takesItFromThePasswordFileOfPostgres();
    void refusesAFileWithoutOne_data();
    void refusesAFileWithoutOne();
    void movesIntoAStoreWithOne_data() { Postgres(); }
    void movesIntoAStoreWithOne();

private:
    static void Postgres()
    {
        QTest::addColumn<QString>("database");
        QTest::newRow("postgresql") << QStringLiteral("postgresql");
    }
    QString Write(const char* name, const QByteArray& text)
    {
        QFile file(folder->filePath(QString::fromLatin1(name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return {};
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return file.fileName();
    }
    // Takes the password out of the environment.
    static QByteArray TakePassword()
    {
        const QByteArray password = qgetenv("PGPASSWORD");
        qunsetenv("PGPASSWORD");
        return password;
    }
};

void StorePasswordTest::refusesItOnTheCommandLine_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QStringList>("arguments");
    const QString sqlite = QStringLiteral("sqlite");
    const QString option = QStringLiteral("--store");
    for (const char* address :
         {"postgresql://app:hidden-word@127.0.0.1:1/rpa", "postgresql://app:hidden-word/x@127.0.0.1/rpa",
          "postgresql://app:hidden-word#@127.0.0.1:1/rpa", "postgresql://:hidden-word@127.0.0.1/rpa"})
        QTest::newRow(address) << sqlite << QStringList{option, QString::fromLatin1(address)};
    QTest::newRow("of the store that is moved to")
        << sqlite
        << QStringList{QStringLiteral("move"),
                       QStringLiteral("postgresql://app:hidden-word@127.0.0.1:1/rpa")};
}

void StorePasswordTest::refusesItOnTheCommandLine()
{
    QFETCH(QStringList, arguments);
    if (arguments.first() == QLatin1String("move"))
        arguments = QStringList{QStringLiteral("--store"), store} + arguments;

    const int code = PlainServer::RunCommand(arguments, {}, &said);

    QCOMPARE(code, 2);
    QVERIFY2(said.contains("--store-password-file"), said.constData());
    QVERIFY2(!said.contains("hidden-word"), said.constData());
}

void StorePasswordTest::takesItFromAFile()
{
    const QString file = Write("password", TakePassword() + "\r\nnot this\n");

    QVERIFY(Start({QStringLiteral("--store-password-file"), file}));
    QVERIFY(SignIn());
    EndServer();

    const QString wrong = Write("wrong", "wrong%40\n");
    QCOMPARE(Command({QStringLiteral("account"), QStringLiteral("list"),
                      QStringLiteral("--store-password-file"), wrong}),
             1);
    QVERIFY2(said.contains("password"), said.constData());
}

void StorePasswordTest::takesItFromStandardInputAheadOfWhatFollows()
{
    const QByteArray secret = TakePassword();

    const int code = Command({QStringLiteral("account"), QStringLiteral("password"), QString::fromLatin1(pin),
                              QStringLiteral("--store-password-file"), QStringLiteral("-")},
                             secret + "\nten-yellow-doors\n");

    QVERIFY2(code == 0, said.constData());
    QVERIFY(Start({QStringLiteral("--store-password-file"), Write("password", secret)}));
    QCOMPARE(ApiClient(server->Port(), {}).SignIn(pin, "ten-yellow-doors").status, 201);
}

void StorePasswordTest::takesItFromThePasswordFileOfPostgres()
{
    const QString file = Write("pgpass", "*:*:*:*:" + TakePassword() + "\n");

    QVERIFY(Start({}, {{QStringLiteral("PGPASSFILE"), file}}));
    QVERIFY(SignIn());
}

void StorePasswordTest::refusesAFileWithoutOne_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("what");
    for (const char* what : {"empty", "missing", "too long", "for SQLite"})
        QTest::newRow(what) << QStringLiteral("sqlite") << QString::fromLatin1(what);
}

void StorePasswordTest::refusesAFileWithoutOne()
{
    QFETCH(QString, what);
    const QByteArray text = what == QLatin1String("too long") ? QByteArray(1025, 'x') : QByteArray("\nx\n");
    QString file = Write("password", what == QLatin1String("for SQLite") ? QByteArray("secret\n") : text);
    if (what == QLatin1String("missing"))
        file = folder->filePath(QStringLiteral("nowhere"));
    const QString address =
        what == QLatin1String("for SQLite") ? store : QStringLiteral("postgresql://app@127.0.0.1:1/rpa");

    const int code = PlainServer::RunCommand(
        {QStringLiteral("--store"), address, QStringLiteral("--store-password-file"), file}, {}, &said);

    QCOMPARE(code, 2);
    QVERIFY2(said.contains("password"), said.constData());
}

void StorePasswordTest::movesIntoAStoreWithOne()
{
    const QString target = postgres->NewDatabaseForPrograms();
    const QString file = Write("password", TakePassword() + "\n");

    const int code =
        Command({QStringLiteral("--store-password-file"), file, QStringLiteral("--target-password-file"),
                 file, QStringLiteral("move"), target});

    QVERIFY2(code == 0, said.constData());
    store = target;
    QVERIFY(Start({QStringLiteral("--store-password-file"), file}));
    QVERIFY(SignIn());
}

QTEST_GUILESS_MAIN(StorePasswordTest)
#include "tst_storepassword.moc"
